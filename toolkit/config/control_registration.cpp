#include "toolkit/config/config_p.h"
#include "toolkit/controls/buttons/button.h"
#include "toolkit/controls/buttons/button_box.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/controls/buttons/radio_button.h"
#include "toolkit/controls/combo_boxes/combo_box.h"
#include "toolkit/controls/combo_boxes/combo_box_fs.h"
#include "toolkit/controls/edits/edit.h"
#include "toolkit/controls/edits/multi_line_edit.h"
#include "toolkit/controls/edits/rich_edit.h"
#include "toolkit/core/factory.h"
#include "toolkit/views/list/list_box.h"
#include "toolkit/views/tree/tree_view.h"

#include <memory>
#include <vector>

namespace VUVUre {
namespace {

struct Registration {
    const char* formClass;
    std::shared_ptr<ICreator> creator;
};

template<typename Control>
std::shared_ptr<ICreator> creatorOf()
{
    return std::make_shared<Creator<Control>>();
}

} // namespace

void VUVUreConfig::RegisterVUVUreControls()
{
    // One row for each widget class that a form may name.
    // clang-format off
    const std::vector<Registration> registrations = {
        {"QCheckBox", creatorOf<CheckBox>()},
        {"QComboBox", creatorOf<ComboBox>()},
        {"QComboBoxFS", creatorOf<ComboBoxFS>()},
        {"QDialogButtonBox", creatorOf<ButtonBox>()},
        {"QLineEdit", creatorOf<Edit>()},
        {"QListWidget", creatorOf<ListBox>()},
        {"QPlainTextEdit", creatorOf<MultiLineEdit>()},
        {"QPushButton", creatorOf<Button>()},
        {"QRadioButton", creatorOf<RadioButton>()},
        {"QTableWidget", creatorOf<ListBox>()},
        {"QTextEdit", creatorOf<RichEdit>()},
        {"QTreeView", creatorOf<TreeView>()},
    };
    // clang-format on

    for (const auto& [formClass, creator] : registrations)
        VUVUreObjectFactory::Instance().Register(formClass, creator);
}

} // namespace VUVUre
