#include "platform/purchasing/purchasing.h"

#include "platform/purchasing/local_purchasing.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<Purchasing, LocalPurchasing>& Slot() {
    static ServiceSlot<Purchasing, LocalPurchasing> slot;
    return slot;
}

}  // namespace

Purchasing& Purchasing::Current() {
    return Slot().Current();
}

void Purchasing::Install(Purchasing* purchasing) {
    Slot().Install(purchasing);
}

void Purchasing::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
