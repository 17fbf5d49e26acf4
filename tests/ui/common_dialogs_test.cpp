// The four common dialogs with their real prefabs, driven by taps through the event system.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ui_node.hpp"
#include "platform/system/application.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "support/log_capture.hpp"
#include "ui/dialog_test_harness.hpp"
#include "ui/exit_game_dialog.hpp"
#include "ui/message_dialog.hpp"
#include "ui/message_with_option_dialog.hpp"
#include "ui/yes_no_dialog.hpp"

namespace aura {
namespace {

using dialog_testing::DialogHarness;
using platform::LogLevel;
using testing_support::LogCapture;

// Shows dialogs through the static DialogManager and answers them with taps from the harness.
// Dialogs come from a pool, so a closed one remains a valid object that tests can still inspect,
// and a second showing gets the same object with whatever its fields held before.
class CommonDialogsTest : public ::testing::Test {
protected:
    // The dialog is current as soon as Show returns, so it is fetched before the step that lets it
    // start. A dialog of another type gives null, which is why callers check the result before
    // using it.
    template <typename D>
    D* ShowAndSettle(DialogIndex index, DialogParamsPtr params = nullptr) {
        DialogManager::Show(index, std::move(params));
        auto* dialog = dynamic_cast<D*>(DialogManager::CurrentDialog());
        h.engine->Step();
        return dialog;
    }
    // Either callback may be null; the answer then just closes the dialog.
    static std::shared_ptr<YesNoDialogParams> YesNo(std::string msg, Callback yes, Callback no) {
        auto params = std::make_shared<YesNoDialogParams>();
        params->msg = std::move(msg);
        params->OnYesOption = std::move(yes);
        params->OnNoOption = std::move(no);
        return params;
    }
    // The first string labels the option button and the second the OK button. The back callback
    // may be left out.
    static std::shared_ptr<MessageWithOptionDialogParams> Option(std::string option, std::string defaultOption,
                                                                 Callback onOption, Callback onBack = nullptr) {
        auto params = std::make_shared<MessageWithOptionDialogParams>();
        params->msg = "Spin again?";
        params->option = std::move(option);
        params->defaultOption = std::move(defaultOption);
        params->OnOptionButton = std::move(onOption);
        params->OnBackButton = std::move(onBack);
        return params;
    }
    // Needs both conditions, a spawned pool object and an active hierarchy. Null counts as not
    // shown, which lets callbacks ask before the dialog pointer has been set.
    bool Shown(const BaseDialog* dialog) const {
        return dialog && h.Pool().IsSpawned(&dialog->gameObject()) && dialog->gameObject().activeInHierarchy();
    }

    // Built anew for each test, so no pooled dialog or stack entry carries over from another.
    DialogHarness h;
};

TEST_F(CommonDialogsTest, MessageDialogShowsItsTextAndItsButtonClosesIt) {
    auto params = std::make_shared<MessageDialogParams>();
    params->msg = "Not enough zeni.";
    auto* dialog = ShowAndSettle<MessageDialog>(DialogIndex::MessageDialog, params);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->msg->text, "Not enough zeni.");

    EXPECT_TRUE(h.TapOn(*dialog, "OkButton"));
    EXPECT_FALSE(Shown(dialog));
    EXPECT_TRUE(h.manager->dialogStack.empty());
}

TEST_F(CommonDialogsTest, EachYesNoAnswerRunsOnceAfterTheDialogHasGone) {
    // Both answers run on one harness, so the second round shows the dialog again after an earlier
    // answer and must obey its new callbacks.
    for (const std::string button : {"YesButton", "NoButton"}) {
        SCOPED_TRACE(button);
        int yes = 0;
        int no = 0;
        // Starts as true, so the check below fails both when the dialog is still up during the
        // answer and when no callback ran.
        bool shownDuringAnswer = true;
        YesNoDialog* dialog = nullptr;
        // Builds a callback for one counter. It keeps the counter's address, which remains good
        // after this helper returns, and reads dialog by reference because that is assigned only
        // once the callbacks have been handed over.
        const auto answer = [&](int& count) -> Callback {
            return [&, counter = &count] {
                ++*counter;
                shownDuringAnswer = Shown(dialog);
            };
        };
        dialog = ShowAndSettle<YesNoDialog>(DialogIndex::YesNoDialog, YesNo("Buy it?", answer(yes), answer(no)));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->msg->text, "Buy it?");

        EXPECT_TRUE(h.TapOn(*dialog, button));
        // For YesButton the counts must be 1 and 0, for NoButton 0 and 1, so a double call or a
        // swapped binding fails.
        EXPECT_EQ(yes, button == "YesButton" ? 1 : 0);
        EXPECT_EQ(no, button == "NoButton" ? 1 : 0);
        EXPECT_FALSE(shownDuringAnswer);
        EXPECT_TRUE(h.manager->dialogStack.empty());
    }
}

TEST_F(CommonDialogsTest, AYesNoDialogShownWithoutParametersForgetsTheLastCallbacks) {
    int earlierYes = 0;
    // Leaves a live yes callback behind in the pooled dialog. Closing with No keeps the count at
    // 0, so any later increase can come only from that stale callback.
    auto* dialog = ShowAndSettle<YesNoDialog>(DialogIndex::YesNoDialog, YesNo("First", [&] { ++earlierYes; }, nullptr));
    ASSERT_TRUE(h.TapOn(*dialog, "NoButton"));

    // Capturing begins after the first, proper showing, so the error found must belong to the
    // second.
    LogCapture capture;
    auto* again = ShowAndSettle<YesNoDialog>(DialogIndex::YesNoDialog);
    ASSERT_EQ(again, dialog);  // the pooled object, with its old fields
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[YesNoDialog] shown without its parameters"));
    EXPECT_EQ(again->msg->text, "");
    // Yes must still be tappable with no callback set, and the one from the first showing must not
    // run.
    EXPECT_TRUE(h.TapOn(*again, "YesButton"));
    EXPECT_EQ(earlierYes, 0);
}

TEST_F(CommonDialogsTest, TheOptionDialogHidesBeforeItsCallbackWhichMayShowTheNextDialog) {
    MessageWithOptionDialog* dialog = nullptr;
    bool shownDuringOption = true;
    YesNoDialog* follow = nullptr;
    // Opens another dialog from inside the option's own callback. If the option dialog were hidden
    // after this call instead of before it, the hide could take down the dialog just opened.
    const Callback onOption = [&] {
        shownDuringOption = Shown(dialog);
        DialogManager::Show(DialogIndex::YesNoDialog, YesNo("Watch it now?", nullptr, nullptr));
        follow = dynamic_cast<YesNoDialog*>(DialogManager::CurrentDialog());
    };
    dialog = ShowAndSettle<MessageWithOptionDialog>(DialogIndex::MessageWithOptionDialog,
                                                     Option("FREE SPIN", "", onOption));
    ASSERT_NE(dialog, nullptr);

    EXPECT_TRUE(h.TapOn(*dialog, "OptionButton"));
    EXPECT_FALSE(shownDuringOption);
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog(), follow);
    // A size of 1 shows that the option dialog had left the stack before its follower was added.
    EXPECT_EQ(h.manager->dialogStack.size(), 1u);
}

TEST_F(CommonDialogsTest, EverySetupRebindsTheOptionButtonToOneListener) {
    int first = 0;
    int second = 0;
    auto* dialog = ShowAndSettle<MessageWithOptionDialog>(DialogIndex::MessageWithOptionDialog,
                                                           Option("A", "", [&] { ++first; }));
    // Returns the dialog to the pool, so the next showing gets the same object; the comparison
    // with dialog confirms it.
    DialogManager::Hide();
    ASSERT_EQ(ShowAndSettle<MessageWithOptionDialog>(DialogIndex::MessageWithOptionDialog,
                                                     Option("B", "", [&] { ++second; })),
              dialog);
    // Adding a listener without clearing the old one would give 2 here, and a single tap would
    // then run both callbacks.
    EXPECT_EQ(dialog->optionButton->onClick.ListenerCount(), 1);
    EXPECT_EQ(dialog->optionText->text, "B");

    EXPECT_TRUE(h.TapOn(*dialog, "OptionButton"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CommonDialogsTest, AnEmptyDefaultOptionKeepsTheOkLabel) {
    struct Case {
        std::string defaultOption;
        std::string label;
    };
    // In order: each showing starts from the label the one before left.
    const std::vector<Case> cases{{"", "OK"}, {"LATER", "LATER"}, {"", "LATER"}, {"CLOSE", "CLOSE"}};
    // The label is part of the pooled object and is not reset between showings: LATER, set in the
    // second round, is still there in the third and gives way only to CLOSE.
    for (const Case& c : cases) {
        SCOPED_TRACE("defaultOption '" + c.defaultOption + "'");
        auto* dialog = ShowAndSettle<MessageWithOptionDialog>(DialogIndex::MessageWithOptionDialog,
                                                               Option("GO", c.defaultOption, nullptr));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->okText->text, c.label);
        // Frees the dialog for the pool, without which the next round would not continue from this
        // label.
        DialogManager::Hide();
    }
}

TEST_F(CommonDialogsTest, BackRunsItsCallbackAfterHidingAndPutsTheOptionLabelBack) {
    MessageWithOptionDialog* dialog = nullptr;
    bool shownDuringBack = true;
    int backs = 0;
    // The callback looks at dialog by reference, since the pointer is still null when the lambda
    // is made and is filled before the tap.
    dialog = ShowAndSettle<MessageWithOptionDialog>(DialogIndex::MessageWithOptionDialog,
                                                     Option("SPIN", "", nullptr, [&] {
                                                         ++backs;
                                                         shownDuringBack = Shown(dialog);
                                                     }));
    // Switches to the video look first, so that going back has something to undo: the icon and
    // video text come on and the option label goes off.
    dialog->showVideoicon();
    EXPECT_TRUE(dialog->icon_video->activeSelf());
    EXPECT_TRUE(dialog->txt_Watchvideo->activeSelf());
    EXPECT_FALSE(dialog->optionText->gameObject().activeSelf());

    EXPECT_TRUE(h.TapOn(*dialog, "BackButton"));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(shownDuringBack);
    EXPECT_FALSE(dialog->icon_video->activeSelf());
    EXPECT_FALSE(dialog->txt_Watchvideo->activeSelf());
    EXPECT_TRUE(dialog->optionText->gameObject().activeSelf());
}

TEST_F(CommonDialogsTest, OnFirstStartTheOptionDialogTakesTheSlotAndAsksTheLuckySpinScreen) {
    std::vector<MessageWithOptionDialog*> asked;
    // The hook is static and is called when a dialog first starts, so it must be in place before
    // the engine steps.
    MessageWithOptionDialog::luckySpinHook = [&asked](MessageWithOptionDialog& dialog) {
        asked.push_back(&dialog);
        dialog.showVideoicon();
    };
    auto* dialog = ShowAndSettle<MessageWithOptionDialog>(DialogIndex::MessageWithOptionDialog,
                                                           Option("SPIN", "", nullptr));
    // Comparing whole lists checks two things at once: exactly one call was made, and it was given
    // this dialog.
    EXPECT_EQ(asked, (std::vector<MessageWithOptionDialog*>{dialog}));
    EXPECT_EQ(MessageWithOptionDialog::messageWithOptionDialog->Get(), dialog);
    EXPECT_TRUE(dialog->icon_video->activeSelf());
    EXPECT_FALSE(dialog->optionText->gameObject().activeSelf());

    // Start runs once per pooled object, not once per showing.
    DialogManager::Hide();
    // The second showing reuses the pooled object, so the hook is not asked again and the list
    // stays at one entry.
    ShowAndSettle<MessageWithOptionDialog>(DialogIndex::MessageWithOptionDialog, Option("SPIN", "", nullptr));
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(CommonDialogsTest, WithoutALuckySpinScreenOrWithAFailingOneTheOptionDialogStillWorks) {
    struct Case {
        std::string name;
        MessageWithOptionDialog::LuckySpinHook hook;
    };
    const std::vector<Case> cases{
        {"no screen", nullptr},
        {"screen fails", [](MessageWithOptionDialog&) { throw std::runtime_error("no lucky spin screen"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case brings a dialog that has not started yet. With a reused one
        // the hook would not be called in the second round, and the failing screen would go
        // untested.
        DialogHarness fresh;
        MessageWithOptionDialog::luckySpinHook = c.hook;
        int options = 0;
        // ShowAndSettle would step the fixture's engine, so the dialog is shown and stepped by
        // hand on the fresh one.
        DialogManager::Show(DialogIndex::MessageWithOptionDialog, Option("SPIN", "", [&] { ++options; }));
        auto* dialog = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
        ASSERT_NE(dialog, nullptr);
        fresh.engine->Step();
        // With no hook, or one that throws, the dialog keeps its plain look: no video icon and a
        // visible option label.
        EXPECT_FALSE(dialog->icon_video->activeSelf());
        EXPECT_TRUE(dialog->optionText->gameObject().activeSelf());
        EXPECT_TRUE(fresh.TapOn(*dialog, "OptionButton"));
        EXPECT_EQ(options, 1);
    }
}

TEST_F(CommonDialogsTest, QuitEndsTheGameAtOnceWithoutHidingTheDialog) {
    auto* dialog = ShowAndSettle<ExitGameDialog>(DialogIndex::ExitGameDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(h.TapOn(*dialog, "QuitButton"));
    // Quitting is a request that the application records, so the test carries on and can see the
    // dialog still current.
    EXPECT_TRUE(h.engine->App().QuitRequested());
    EXPECT_TRUE(Shown(dialog));
    EXPECT_EQ(DialogManager::CurrentDialog(), dialog);
}

TEST_F(CommonDialogsTest, CancelClosesTheExitPromptAndTheGameGoesOn) {
    auto* dialog = ShowAndSettle<ExitGameDialog>(DialogIndex::ExitGameDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(h.TapOn(*dialog, "CancelButton"));
    // Cancel must only close the prompt; the quit request has to remain unset.
    EXPECT_FALSE(h.engine->App().QuitRequested());
    EXPECT_FALSE(Shown(dialog));
}

TEST_F(CommonDialogsTest, ATapOutsideThePanelNeverReachesTheScreenBeneath) {
    // A full-screen button on a view canvas under the dialogs.
    platform::RectTransform* view = UiNode(*h.engine, "View", nullptr);
    view->gameObject().AddComponent<platform::Canvas>();
    platform::RectTransform* under = UiNode(*h.engine, "Under", &view->gameObject());
    under->StretchToParent();
    under->gameObject().AddComponent<platform::Image>();
    // Counts the taps that get through. The button fills its view, so a tap at any point would
    // reach it if nothing lay on top.
    int clicks = 0;
    under->gameObject().AddComponent<platform::Button>()->onClick.AddListener([&] { ++clicks; });

    auto params = std::make_shared<MessageDialogParams>();
    params->msg = "Modal";
    auto* dialog = ShowAndSettle<MessageDialog>(DialogIndex::MessageDialog, params);
    ASSERT_NE(dialog, nullptr);
    // The point is near a corner, well away from the dialog's panel, so the tap meets only what
    // surrounds the panel.
    h.engine->Events().Tap({20.0f, 20.0f});
    h.engine->Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Shown(dialog));

    // Repeats the same tap with the dialog gone. The click now arrives, which shows that the first
    // tap was held back by the dialog and had not simply missed the button.
    DialogManager::Hide();
    h.engine->Events().Tap({20.0f, 20.0f});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace aura
