#include "SettingsCommands.h"

#include "CommandTable.h"
#include "FrameServices.h"
#include "HelpWindow.h"
#include "MessageBox.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "RegistryKey.h"
#include "PreferencesSheet.h"
#include "SettingsSheets.h"

namespace {

// The three questions.
constexpr int kAskRestoreSettings = 16392;
constexpr int kAskRestoreColors = 16393;
constexpr int kAskRestoreFonts = 16394;

bool Confirm(int messageId, QWidget* parent)
{
    return ShowMessage(messageId, {}, parent) == IDYES;
}

// After new colours the images tinted with them are made again, so that stars
// and planets drawn as images take the restored colours too.
void AfterColorsChanged(COrbeluneView* view)
{
    if (view == nullptr)
        return;
    view->RebuildStarSprites();
    view->RebuildPlanetSprites();
}

} // namespace

void OnPreferencesSaveSettingsOnExit(COrbeluneDoc& doc)
{
    doc.m_prefsSaveOnExit = doc.m_prefsSaveOnExit ? 0 : 1;
}

bool IsSaveSettingsOnExit(const COrbeluneDoc& doc)
{
    return doc.m_prefsSaveOnExit != 0;
}

void OnPreferencesSaveSettingsNow(COrbeluneDoc& doc)
{
    // One write of the settings file for all of it; the user asked for it,
    // so a failure is said every time, not once per run.
    CSettingsBatch batch(ESettingsWrite::AskedByUser);
    doc.CopyViewState();
    doc.SaveSettings();
    doc.SavePreferences();
    doc.SaveColors();
    doc.SaveFonts();
}

void MoveViewToStoredCenter(const COrbeluneDoc& doc, COrbeluneView& view)
{
    view.SetHorizontalCenter(doc.m_viewAziCtr, doc.m_viewAltCtr);
}

bool OnPreferencesRestoreDefaultSettings(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent)
{
    if (!Confirm(kAskRestoreSettings, parent))
        return false;
    doc.RestoreDefaultSettings([&doc, view] {
        // The built-in settings bring the home place back as the current
        // place. As after every change of place the local clock time stays
        // and the sidereal time follows the place, so that the chart and its
        // restored centre are those of the place shown.
        doc.SetLocalTime(doc.m_localTime);
        if (view != nullptr)
            MoveViewToStoredCenter(doc, *view);
    });
    AfterColorsChanged(view);
    if (view != nullptr) {
        view->UpdateStatusPanes();
        view->RequestRender();
    }
    return true;
}

bool OnPreferencesRestoreDefaultColors(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent)
{
    if (!Confirm(kAskRestoreColors, parent))
        return false;
    doc.RestoreDefaultColors();
    AfterColorsChanged(view);
    if (view != nullptr)
        view->RequestRender();
    return true;
}

bool OnPreferencesRestoreDefaultFonts(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent)
{
    if (!Confirm(kAskRestoreFonts, parent))
        return false;
    doc.RestoreDefaultFonts();
    if (view != nullptr)
        view->RequestRender();
    return true;
}

void RegisterSettingsCommands(CCommandTable& table, CFrameServices& frame)
{
    for (const SSettingsSheet& sheet : SettingsSheets()) {
        const int id = sheet.commandId;
        table.SetHandler(id, [&frame, id] {
            RunSettingsSheet(id, frame.Document(), &frame.View(), frame.Window(), frame.IsNightVision());
        });
    }
    table.SetHandler(kPreferencesCommand,
                     [&frame] { RunPreferencesSheet(frame.Document(), &frame.View(), frame.Window()); });

    table.SetHandler(SettingsCommand::kSaveOnExit, [&frame] { OnPreferencesSaveSettingsOnExit(frame.Document()); });
    table.SetUpdate(SettingsCommand::kSaveOnExit,
                    [&frame](SCommandState& state) { state.checked = IsSaveSettingsOnExit(frame.Document()); });
    table.SetHandler(SettingsCommand::kSaveNow, [&frame] { OnPreferencesSaveSettingsNow(frame.Document()); });
    table.SetHandler(SettingsCommand::kRestoreDefaultSettings, [&frame] {
        // The built-in settings take the daylight-saving state from the
        // computer again; the control panel's button shows it.
        if (OnPreferencesRestoreDefaultSettings(frame.Document(), &frame.View(), frame.Window()))
            frame.SetDaylightSavingButton(frame.Document().m_dst);
    });
    table.SetHandler(SettingsCommand::kRestoreDefaultColors, [&frame] {
        OnPreferencesRestoreDefaultColors(frame.Document(), &frame.View(), frame.Window());
    });
    table.SetHandler(SettingsCommand::kRestoreDefaultFonts, [&frame] {
        OnPreferencesRestoreDefaultFonts(frame.Document(), &frame.View(), frame.Window());
    });

    const struct {
        int command;
        int topic;
    } topics[] = {
        {HelpCommand::kHelp, HelpTopic::kContents},
        {HelpCommand::kFrequentlyAskedQuestions, HelpTopic::kFrequentlyAskedQuestions},
        {HelpCommand::kGettingHelp, HelpTopic::kGettingHelp},
        {HelpCommand::kKeyboardShortcuts, HelpTopic::kKeyboardShortcuts},
        {HelpCommand::kGlossary, HelpTopic::kGlossary},
    };
    for (const auto& entry : topics) {
        const int topic = entry.topic;
        table.SetHandler(entry.command, [&frame, topic] { ShowHelpTopic(topic, frame.Window()); });
    }
    table.SetHandler(HelpCommand::kWebsite, [] { OpenWebsite(); });
}
