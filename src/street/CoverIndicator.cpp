/*
 * Reads FartController::isCovered() once per Show, so badge and glow follow the same answer.
 */
#include "street/CoverIndicator.h"

#include "street/FartController.h"

void CoverIndicator::Show() {
    shownCovered_ = FartController::isCovered();
    if (lit) lit->SetActive(shownCovered_);
    if (unlit) unlit->SetActive(!shownCovered_);
    if (buttonGlow) buttonGlow->SetActive(shownCovered_);
}
