/*
 * Lets object templates attach a CloudScript by name; the factory ignores the JSON reader, so the
 * component takes no settings.
 */
#include "street/StreetComponents.h"

#include "platform/engine/GameObject.h"
#include "platform/render/ComponentFactory.h"
#include "street/CloudScript.h"

void StreetComponents::Register() {
    render::ComponentFactory::Register("CloudScript", [](render::JsonReader&) {
        return [](engine::GameObject& object) -> engine::Component& {
            return object.AddComponent<CloudScript>();
        };
    });
}
