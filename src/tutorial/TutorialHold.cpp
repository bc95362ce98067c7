/*
 * Raises three static street flags once, in Awake; the subsidiary characters' flag is left to the
 * steps.
 */
#include "tutorial/TutorialHold.h"

#include "street/GameController.h"
#include "street/SideWalkElementsController.h"
#include "street/VehicleController.h"

void TutorialHold::Awake() {
    VehicleController::isTutor = true;
    SideWalkElementsController::isTutor = true;
    GameController::isTutor = true;
}
