#include "services/iap_manager.h"

#include "frame/persistent_singleton.h"

void IAPManager::ResetRunState() {
    instance = nullptr;
}

void IAPManager::Awake() {
    ClaimPersistentInstance(instance, this);
}

void IAPManager::OnDestroy() {
    ReleaseInstance(instance, this);
}
