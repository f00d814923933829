#pragma once
// The window's own words beside the boxes of the operations: what lies behind a box, the
// question before a stand-in bios is used, what an extraction did, and what a file named
// in a field is. The facts come from the core; here they are put the way the window says them.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "firmware/Firmware.h"

namespace flashwright::window {

namespace texts {

/// A field as the window names it: the text of the label beside it, without its " :".
QString FieldName(const QString& label);

/// A browse button as a screen reader names it: its caption and the title of the dialog it
/// opens, "Open: Firmware to split".
QString BrowseName(const QString& caption, const QString& dialogTitle);
/// The count as a screen reader reads it, after the label before it: "Number of firmwares detected: 3".
QString CountSaid(const QString& label, const QString& count);
/// What a browse button does, as a screen reader tells it after the button's name: it chooses
/// the file of the field named `field`, one to read or (`destination`) one to write.
QString BrowseDescription(const QString& field, bool destination);
/// The name of a box's icon, which tells a screen reader what kind of box it is.
QString ErrorIconName();
QString WarningIconName();
/// The error box as a screen reader names it when it comes up: its title, told as an error.
QString ErrorBoxName(const QString& title);

/// The informative line below an operation's box: which field is empty, which file has
/// which size, what was written. `field` names the splitter's and the extractor's fields
/// by their role; `gxbToLink` is the name of the linker's gxb field, `makeFirmware` and `open`
/// the captions of the buttons it tells the user to click.
QString Behind(const flashwright::OutcomeBox& box, const std::function<QString(flashwright::FileRole)>& field,
               const QString& gxbToLink, const QString& makeFirmware, const QString& open);

/// The line a Done box adds when the image holds a stand-in bios.
QString StandInDone();

/// The button of the Done box after an image is made, where MAME is found: its caption, and
/// its description for a screen reader, which says too when the image holds a stand-in bios.
QString RunInEmulator();
QString RunInEmulatorDescription(bool standIn);
/// The text of the box when MAME cannot start, or ends with a failure.
QString NotRunInEmulator();

/// The question asked before an image is made with a stand-in bios: title, text and the lines
/// below, which first name each file of the user's the slot passed over.
QString StandInTitle();
QString StandInQuestion(flashwright::BiosChoice choice);
QString StandInQuestionDetail(flashwright::BiosChoice choice);

/// A built-in bios button's tooltip: a stand-in, or the user's own file, and files passed over.
QString BiosButtonTip(flashwright::BiosChoice choice);

/// How many files an extraction's summary lists at most; the rest are counted.
inline constexpr qsizetype kListedFiles = 12;

/// The box after an extraction (caption, text, the lines below), the one after an
/// extraction a failure stopped, and the one when nothing can be extracted, with why: an
/// empty field, a file that cannot be read, no block offered.
QString ExtractedCaption();
QString ExtractedText();
QString ExtractedDetail(const flashwright::ExtractReport& report);
QString StoppedCaption();
QString StoppedText();
QString NothingCaption();
QString NothingToExtract();
QString EmptyField(const QString& field);
/// A failed file step in one sentence, naming its file.
QString FailureSummary(const flashwright::IoFailure& failure);
QString UnreadableSource(const flashwright::IoFailure& failure);
QString NoBlockOffered(const flashwright::ExtractReport& report, const std::string& source);
/// The text of the box after an extraction that wrote nothing, every question cancelled.
QString NothingWritten();
/// The tooltip of a count of a file that cannot be read.
QString CountOfUnreadable(const flashwright::IoFailure& failure);

/// What the file named in a field is, in one or two lines; why it cannot be read when it
/// cannot. `role` is what the field names; a custom bios or an image to split of another size
/// is told so first. `destination` is set for a field that names a file to write.
QString DescribeFile(const std::string& path, flashwright::FileRole role, bool destination);

/// The box shown for a file dialog's answer whose name lost its bytes (caption, text, the
/// lines below, which name it).
QString UnusableNameCaption();
QString UnusableName();
QString UnusableNameDetail(const QString& name);

/// The line the program prints, with its end, when there is no display to show the window
/// on; `cause` names why.
QString NoDisplay(const QString& cause);
/// The line the program prints, with its end, for an option it does not know.
QString UnknownOption(const QString& option);
/// Why a file named at start was left out: the field it fits holds another named before it.
QString LeftOut(const QString& path, const QString& field, const QString& holder);

}  // namespace texts

}  // namespace flashwright::window
