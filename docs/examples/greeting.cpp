/// \file
/// A dialog built from a form, with the toolkit's controls in it. The build enciphers greeting.ui into the form
/// folder beside this program, as it does with the plug-in's resources.
///
/// The program shows the dialog, and answers 0 when the box was ticked before the user pressed Done.

#include "toolkit/config/config.h"
#include "toolkit/controls/buttons/button.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/core/dialog.h"

#include <QApplication>

#include <memory>

namespace {

/// The folder under auiresources/ that holds this program's forms.
constexpr wchar_t kFormFolder[] = L"examples";

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    VUVUre::SetWorkingDirPath(QCoreApplication::applicationDirPath().toStdWString() + L'/');

    // Throws VUVUre::AgnosticUIException when the form is missing or damaged.
    VUVUre::Dialog dialog(VUVUre::GetUiDirPath(kFormFolder) + L"greeting.ui.zq");
    const auto again = std::dynamic_pointer_cast<VUVUre::CheckBox>(dialog.GetElementByName(L"again"));
    const auto done = std::dynamic_pointer_cast<VUVUre::Button>(dialog.GetElementByName(L"done"));
    if (!again || !done)
        return 2;

    done->SetStyle(VUVUre::Button::ButtonStyle::Rounded);
    // Read the controls before the dialog closes: closing deletes their widgets.
    bool greetAgain = false;
    done->OnClick.connect([&] {
        greetAgain = again->GetCheck() == VUVUre::CheckBoxStates::Checked;
        dialog.Done(VUVUre::Dialog::Accepted);
    });
    return dialog.DoModal() == VUVUre::Dialog::Accepted && greetAgain ? 0 : 1;
}
