/*
 * Raises the static isTutor flag of three street controllers; nothing here lowers them, so callers
 * must.
 */
#include "tutorial/TutorialFlags.h"

#include "street/SideWalkElementsController.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"

void TutorialFlags::HoldStreetIdle() {
    VehicleController::isTutor = true;
    SideWalkElementsController::isTutor = true;
    SubsidiaryCharactersController::isTutor = true;
}
