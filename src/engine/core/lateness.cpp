#include "engine/core/lateness.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace Engine::Lateness {
namespace {

std::atomic<int> mostMilliseconds = 0;

}  // namespace

void SwitchOn(int most) {
    mostMilliseconds = most;
}

// Real chance, on purpose: no two runs are late in the same way, and the game's own generator is left alone.
void Delay() {
    const int most = mostMilliseconds;
    if (most <= 0) return;
    thread_local std::minstd_rand chance(std::random_device{}());
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, most)(chance)));
}

}  // namespace Engine::Lateness
