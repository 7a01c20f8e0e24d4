#include "toolkit/i18n/tr_string.h"

#include "toolkit/i18n/i18n.h"
#include "toolkit/i18n/translator.h"

namespace VUVUre {

TrString::TrString(const std::wstring& prefix, const std::wstring& id, const std::wstring& fallback)
    : m_text(Translator::GetInstance()->GetText(prefix, id, I18N::GetInstance()->language()))
    , m_fallback(fallback)
{
    if (m_text.empty())
        m_text = Translator::GetInstance()->GetDefaultText(prefix, id);
}

} // namespace VUVUre
