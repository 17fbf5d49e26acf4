// The dialog stack: showing on top, hiding only the top, the kept current dialog, the pool and the
// errors a wrong show or hide reports.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/canvas.hpp"
#include "platform/ui/sprite_library.hpp"
#include "save/data_manager.hpp"
#include "support/log_capture.hpp"
#include "ui/dialog_test_harness.hpp"
#include "ui/message_dialog.hpp"

namespace aura {
namespace {

using dialog_testing::DialogHarness;
using dialog_testing::RecordingDialog;
using platform::LogLevel;
using testing_support::LogCapture;

// These tests drive DialogManager through its static calls and check the outcome from two sides.
// One side is the manager's own state, meaning the stack, the current dialog and the pool behind
// them. The other is the shared log, where recording dialogs write a line for each Setup, WalkIn
// and WalkOut. Each test gets a new harness whose manager has already had one frame, so a Show can
// follow at once. ShowFirst and ShowSecond return whatever became current, and that is null if it
// is not a RecordingDialog.
class DialogManagerTest : public ::testing::Test {
protected:
    RecordingDialog* ShowFirst() {
        DialogManager::Show(DialogHarness::kFirst);
        return h.Current();
    }
    RecordingDialog* ShowSecond() {
        DialogManager::Show(DialogHarness::kSecond);
        return h.Current();
    }

    DialogHarness h;
};

// The log is compared as a whole, so this fixes the order as well as the calls: Setup comes before
// WalkIn, and nothing else is notified.
TEST_F(DialogManagerTest, ShowSetsUpWalksInAndParentsTheDialogUnderTheManager) {
    auto params = std::make_shared<MessageDialogParams>();
    DialogManager::Show(DialogHarness::kFirst, params);
    RecordingDialog* dialog = h.Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialogID, DialogHarness::kFirst);
    // Shared pointers compare by address, so the dialog must receive the very object passed to
    // Show, not a copy of it.
    EXPECT_EQ(dialog->lastParams, params);
    EXPECT_EQ(h.log, (std::vector<std::string>{"DailyLoginDialog Setup", "DailyLoginDialog WalkIn"}));
    EXPECT_EQ(dialog->transform().Parent(), &h.manager->transform());
    EXPECT_EQ(dialog->transform().localPosition, (Vec3{0, 0, 0}));
    EXPECT_EQ(dialog->transform().localScale, (Vec3{1, 1, 1}));
    EXPECT_TRUE(dialog->gameObject().activeInHierarchy());
    // The prefab only adds a child named "Content" and leaves contentRect alone, so showing the
    // dialog has to fill the field.
    EXPECT_EQ(dialog->contentRect.Get(),
              dialog->transform().Find("Content")->gameObject().GetComponent<platform::RectTransform>());
    EXPECT_EQ(h.Stack(), (std::vector<BaseDialog*>{dialog}));
    EXPECT_EQ(DialogManager::CurrentDialog(), dialog);
}

TEST_F(DialogManagerTest, TwoStackedDialogsThenHideUncoversTheFirst) {
    RecordingDialog* first = ShowFirst();
    RecordingDialog* second = ShowSecond();
    ASSERT_NE(first, second);
    EXPECT_EQ(h.Stack(), (std::vector<BaseDialog*>{first, second}));
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_GT(second->transform().SiblingIndex(), first->transform().SiblingIndex());  // drawn above
    EXPECT_EQ(first->walkOuts, 0);  // covering a dialog does not notify it

    // Dropping the lines written by the two shows leaves only what the hide causes.
    h.log.clear();
    bool ran = false;
    DialogManager::HideAndRun(second, [&] { ran = true; });
    EXPECT_TRUE(ran);
    // The top dialog walks out before the one beneath walks in again, and the uncovered dialog
    // gets no second Setup.
    EXPECT_EQ(h.log, (std::vector<std::string>{"BoosterDialog WalkOut", "DailyLoginDialog WalkIn"}));
    EXPECT_EQ(h.Stack(), (std::vector<BaseDialog*>{first}));
    EXPECT_EQ(h.Current(), first);
    // One walk-in comes from the original show and one from being uncovered.
    EXPECT_EQ(first->walkIns, 2);
    // The hidden dialog goes back to the pool instead of being destroyed, so its pointer can still
    // be read on the next line.
    EXPECT_FALSE(h.Pool().IsSpawned(&second->gameObject()));
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
}

// Only the top of the stack may be hidden. A refused hide must return before it notifies a dialog,
// runs the callback or gives anything back to the pool, so each of those is checked separately.
TEST_F(DialogManagerTest, HidingADialogBelowTheTopLogsThreeErrorsAndChangesNothing) {
    RecordingDialog* first = ShowFirst();
    RecordingDialog* second = ShowSecond();
    h.log.clear();
    LogCapture capture;
    bool ran = false;

    DialogManager::HideAndRun(first, [&] { ran = true; });

    EXPECT_EQ(capture.Messages(LogLevel::Error),
              (std::vector<std::string>{"[DialogManager] Hide wrong dialog!!!", "Current dialog: BoosterDialog",
                                        "Hide dialog: DailyLoginDialog"}));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(h.log.empty());
    EXPECT_EQ(h.Stack(), (std::vector<BaseDialog*>{first, second}));
    EXPECT_EQ(h.Current(), second);
    EXPECT_TRUE(h.Pool().IsSpawned(&first->gameObject()));
    EXPECT_TRUE(h.Pool().IsSpawned(&second->gameObject()));
}

TEST_F(DialogManagerTest, HidingWithNoCurrentDialogNamesNone) {
    RecordingDialog* stray = ShowFirst();
    DialogManager::Hide();
    // A second manager has never shown anything: its current dialog is none.
    auto* other = h.engine->CreateGameObject("Other")->AddComponent<DialogManager>();
    LogCapture capture;
    // The static calls take no manager, so the member function is called directly to choose the
    // second one. Its current dialog is null, which the message has to print as "None" without
    // dereferencing it.
    other->_Hide(stray, nullptr);
    EXPECT_EQ(capture.Messages(LogLevel::Error),
              (std::vector<std::string>{"[DialogManager] Hide wrong dialog!!!", "Current dialog: None",
                                        "Hide dialog: DailyLoginDialog"}));
}

// Hiding the last dialog empties the stack but leaves the current dialog set. A second hide of
// that dialog therefore still matches the current one and is not reported as wrong: it walks out
// again and runs the callback, while the stack stays empty.
TEST_F(DialogManagerTest, HideAfterTheLastDialogWalksItOutAgainAndRunsTheCallback) {
    RecordingDialog* only = ShowFirst();
    DialogManager::Hide();
    EXPECT_TRUE(h.Stack().empty());
    EXPECT_EQ(h.Current(), only);  // kept on purpose
    h.log.clear();
    LogCapture capture;
    int runs = 0;

    DialogManager::HideAndRun(DialogManager::CurrentDialog(), [&] { ++runs; });

    EXPECT_EQ(h.log, (std::vector<std::string>{"DailyLoginDialog WalkOut"}));
    // The first walk-out is from the plain Hide, the second from HideAndRun.
    EXPECT_EQ(only->walkOuts, 2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);  // the pool is not asked to take it back twice
    EXPECT_TRUE(h.Stack().empty());
    EXPECT_EQ(h.Current(), only);
}

// With nothing shown yet, the null passed here equals the null current dialog, so this is not a
// mismatch. It must still end early: no error, and the callback is dropped.
TEST_F(DialogManagerTest, HideBeforeAnyShowDoesNothing) {
    LogCapture capture;
    bool ran = false;
    DialogManager::Hide();
    DialogManager::HideAndRun(nullptr, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(h.Current(), nullptr);
}

TEST_F(DialogManagerTest, APooledDialogIsReusedAndSetUpAgain) {
    RecordingDialog* first = ShowFirst();
    DialogManager::Hide();
    RecordingDialog* again = ShowFirst();
    EXPECT_EQ(again, first);
    // The counter lives in the dialog object, so reaching 2 shows that the same instance went
    // through Setup for each show.
    EXPECT_EQ(again->setups, 2);
    EXPECT_EQ(h.Pool().InstanceCount("DailyLoginDialog"), 1);

    // The same dialog twice at once takes a second object.
    RecordingDialog* twin = ShowFirst();
    // The first object is still spawned at this point, so the pool cannot hand it out and has to
    // create another.
    EXPECT_NE(twin, first);
    EXPECT_EQ(h.Stack(), (std::vector<BaseDialog*>{first, twin}));
}

TEST_F(DialogManagerTest, ShowingWhatCannotBeShownLogsAndLeavesTheStackAlone) {
    // This prefab can be spawned but has no BaseDialog on it, so the failure comes after the pool
    // has already produced an object.
    DialogManager::RegisterDialogPrefab(*h.engine, DialogIndex::RatingDialog,
                                        [](Engine& engine) { return engine.CreateGameObject("NotADialog"); });
    RecordingDialog* shown = ShowFirst();
    struct Case {
        DialogIndex index;
        std::string error;
    };
    // The last case has no name in the table, so the message falls back to the number: index 8 is
    // reported as "8".
    const std::vector<Case> cases{
        {DialogIndex::GiftCodeDialog, "[DialogManager] Not found GiftCodeDialog"},  // no prefab
        {DialogIndex::RatingDialog, "[DialogManager] Not found RatingDialog"},      // no BaseDialog
        {DialogIndex::None, "[DialogManager] Not found None"},                      // not in the table
        {static_cast<DialogIndex>(8), "[DialogManager] Not found 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new capture for each case lets the comparison demand exactly one error, with none
        // carried over from the case before.
        LogCapture capture;
        DialogManager::Show(c.index);
        EXPECT_EQ(capture.Messages(LogLevel::Error), (std::vector<std::string>{c.error}));
        EXPECT_EQ(h.Stack(), (std::vector<BaseDialog*>{shown}));
        EXPECT_EQ(h.Current(), shown);
    }
    // The object without a BaseDialog must not stay spawned after the failed show.
    EXPECT_EQ(h.Pool().SpawnedCount("RatingDialog"), 0);
}

TEST_F(DialogManagerTest, RegisteringAnIndexWithoutAName) {
    LogCapture capture;
    DialogManager::RegisterDialogPrefab(*h.engine, DialogIndex::None, [](Engine& engine) {
        return engine.CreateGameObject("Nothing");
    });
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[DialogManager] No pooled object for None"));
}

TEST_F(DialogManagerTest, HidingFreesTheDialogsTextures) {
    platform::SpriteLibrary& sprites = h.engine->Sprites();
    platform::SpriteDefinition picture;
    picture.width = 2;
    picture.height = 2;
    // Four bytes per pixel, so the 2 by 2 picture needs 2 * 2 * 4 = 16 bytes.
    picture.paint = [](int w, int h) { return std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255); };
    sprites.Register("Dialogs/Banner", picture);
    // Asking for the texture is what makes it live. Without this the count would have nothing to
    // fall from when the dialog hides.
    ASSERT_NE(sprites.Get("Dialogs/Banner").Texture(), platform::kNoTexture);
    ASSERT_EQ(sprites.LiveTextureCount(), 1);

    RecordingDialog* dialog = ShowFirst();
    dialog->texturesUnloadWhenDestroy = {"", "Dialogs/Banner"};
    DialogManager::Hide();
    EXPECT_EQ(sprites.LiveTextureCount(), 0);
}

TEST_F(DialogManagerTest, ADialogShownBeforeTheStartRoutineStaysShownAndHideable) {
    // The harness manager has already been stepped, so an engine of its own is needed to catch a
    // manager before its start routine.
    auto fresh = testing_support::MakeHeadlessEngine();
    dialog_testing::PhaseLog log;
    DialogManager::RegisterDialogPrefab(*fresh, DialogHarness::kFirst,
                                        dialog_testing::RecordingDialogPrefab(DialogHarness::kFirst, &log));
    auto* manager = fresh->CreateGameObject("Dialogs")->AddComponent<DialogManager>();
    DialogManager::Show(DialogHarness::kFirst);
    // Reading this manager's own field also proves that the static Show reached it and not the
    // harness's manager.
    BaseDialog* early = manager->currentDialog.Get();
    ASSERT_NE(early, nullptr);
    fresh->Step();  // Start, then Init at the end of the frame
    fresh->Step();
    // The start routine must not clear a stack that is already in use, or the early dialog would
    // stay on screen with no way to hide it.
    EXPECT_EQ(manager->dialogStack.size(), 1u);
    EXPECT_EQ(manager->currentDialog.Get(), early);
    DialogManager::Hide();
    EXPECT_TRUE(manager->dialogStack.empty());
    EXPECT_FALSE(early->gameObject().activeSelf());
}

TEST_F(DialogManagerTest, DialogsDrawOnTheManagersOwnCanvasAboveTheViews) {
    const auto* canvas = h.manager->GetComponent<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Comparing with the manager's constant lets the number change without touching this test.
    EXPECT_EQ(canvas->sortingOrder, DialogManager::kSortingOrder);
}

TEST_F(DialogManagerTest, MessagesForThePlayerShowInAMessageDialog) {
    DataManager* data = DataManager::I();
    data->onShowMessage.Invoke("You earned 25 diamond!");
    // The harness's Current() casts to RecordingDialog and would give null for this type, so the
    // dialog is fetched from the manager and cast here.
    auto* dialog = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialogID, DialogIndex::MessageDialog);
    EXPECT_EQ(dialog->msg->text, "You earned 25 diamond!");

    // The save layer outlives the scene; a message after the manager has gone reaches nobody.
    h.engine->Destroy(&h.manager->gameObject());
    // The frame after Destroy lets the removal go through before the listeners are counted.
    h.engine->Step();
    const int listeners = data->onShowMessage.Count();
    EXPECT_EQ(listeners, 0);
    data->onShowMessage.Invoke("Nobody hears this");
}

}  // namespace
}  // namespace aura
