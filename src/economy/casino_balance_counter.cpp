/*
 * Counts the shown zeni towards the stored balance in a coroutine. Both counting calls go through
 * Run, which keeps to one count at a time.
 */
#include "economy/casino_balance_counter.hpp"

#include <string>

#include "save/data_manager.hpp"

namespace aura {
namespace {

int Balance() { return DataManager::I()->zeni(); }

}  // namespace

void CasinoBalanceCounter::CountUpFrom(int from) { Run(CountUp(from)); }

void CasinoBalanceCounter::CountDownFrom(int from) { Run(CountDown(from)); }

void CasinoBalanceCounter::ShowBalance() {
    if (running_) StopCoroutine(running_);
    if (platform::Text* text = label.Get()) text->text = std::to_string(Balance());
}

void CasinoBalanceCounter::Run(Routine count) {
    if (running_) StopCoroutine(running_);
    // Coroutines need an active object, so a hidden one gets the final number directly.
    if (gameObject().activeInHierarchy()) {
        running_ = StartCoroutine(std::move(count));
    } else {
        ShowBalance();
    }
}

Routine CasinoBalanceCounter::CountUp(int from) {
    // The balance is read again at each step, so a change during the count moves its end. From 100
    // to a balance of 103 it shows 101, 102, 103.
    for (++from; from <= Balance(); ++from) {
        if (platform::Text* text = label.Get()) text->text = std::to_string(from);
        co_await WaitForSeconds(kStepSeconds);
    }
    // Also covers a loop that never ran.
    if (platform::Text* text = label.Get()) text->text = std::to_string(Balance());
}

Routine CasinoBalanceCounter::CountDown(int from) {
    for (--from; from >= Balance(); --from) {
        if (platform::Text* text = label.Get()) text->text = std::to_string(from);
        co_await WaitForSeconds(kStepSeconds);
    }
    if (platform::Text* text = label.Get()) text->text = std::to_string(Balance());
}

}  // namespace aura
