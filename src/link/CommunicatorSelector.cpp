#include "link/CommunicatorSelector.h"

#include <QThread>

CommunicatorSelector::CommunicatorSelector() = default;
CommunicatorSelector::~CommunicatorSelector() = default;

CommunicatorSelector& CommunicatorSelector::instance()
{
    static CommunicatorSelector selector;
    return selector;
}

void CommunicatorSelector::selectCommunicator(Selection) {}

void CommunicatorSelector::startWorker() {}

void CommunicatorSelector::allowCommunicatorSelection() { selectionAllowed.store(true); }
