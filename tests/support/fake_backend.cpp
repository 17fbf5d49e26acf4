/*
 * Appends what a test queued to the caller's event list and empties the queue, and records rumbles
 * and addresses in the order they were asked for.
 */
#include "support/fake_backend.hpp"

namespace testing_support {

void FakeBackend::PollEvents(std::vector<platform::InputEvent>& out) {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
}

void FakeBackend::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    rumbles.push_back({lowFrequency, highFrequency, milliseconds});
}

bool FakeBackend::OpenUrl(std::string_view url) {
    openedUrls.emplace_back(url);
    return openUrlSucceeds;
}

}  // namespace testing_support
