#include "devhost/core/plugin.h"

#include "build_settings.h"
#include "devhost/core/codecs.h"
#include "devhost/core/entry_table.h"

#include <QPluginLoader>

#include <stdexcept>

namespace devhost {
namespace {

using Registration = Plugin::Registration;

/// A record for the plug-in, from which the functions in it find their way back to what it registers.
template<typename Base>
struct Record : Base {
    explicit Record(Registration& target)
        : registration(target)
    {}

    static Registration& of(Base* record) { return static_cast<Record*>(record)->registration; }

    template<auto field, typename Value>
    static void store(Base* record, Value value)
    {
        of(record).*field = value;
    }

    Registration& registration;
};

void require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

bool setUp(sdk::StageProc proc, Registration& registration)
{
    using Setup = Record<PISetupSDKData>;
    Setup record(registration);
    record.GetCoreHFTMgr = [](int, PISetupSDKData*) { return EntryTable::coreManager(); };
    record.SetHandshakeProc = Setup::store<&Registration::handshake>;
    record.SetMakeTokenProc = Setup::store<&Registration::makeToken>;
    record.SetSDKVersion = Setup::store<&Registration::sdkVersion>;
    record.SetPluginVersion = Setup::store<&Registration::version>;
    return proc(sdk::kHandshakeVersion, static_cast<PISetupSDKData*>(&record)) && registration.handshake
           && registration.makeToken;
}

bool knowsTokenKey(const Registration& registration)
{
    const std::wstring challenge = L"Which key do you hold?";
    std::wstring token(challenge.size(), L'\0');
    const int length = static_cast<int>(challenge.size() * sizeof(wchar_t));
    registration.makeToken(challenge.c_str(), token.data(), length);
    cryptBlock(token.data(), length, build_settings::kTokenKey, sizeof(build_settings::kTokenKey) - 1);
    return token == challenge;
}

bool shakeHands(Registration& registration)
{
    using Handshake = Record<PIHandshakeData_V0100>;
    Handshake record(registration);
    record.SetPluginNames = [](PIHandshakeData_V0100* self, const char* internalName, const wchar_t* displayName) {
        Handshake::of(self).internalName = internalName;
        Handshake::of(self).displayName = QString::fromWCharArray(displayName);
    };
    record.SetExportHFTsProc = Handshake::store<&Registration::exportTables>;
    record.SetImportReplaceAndRegisterProc = Handshake::store<&Registration::importTables>;
    record.SetInitProc = Handshake::store<&Registration::init>;
    record.SetUnloadProc = Handshake::store<&Registration::unload>;
    record.SetUICallbacks = [](PIHandshakeData_V0100* self, const _zk_pluginui_callbacks_* callbacks) {
        Handshake::of(self).userInterface = *callbacks;
    };
    record.SetPluginInfo = [](PIHandshakeData_V0100*, ZT_PluginInfo) {}; // There is no list of plug-ins to show it in.
    return registration.handshake(sdk::kHandshakeVersion, static_cast<PIHandshakeData_V0100*>(&record))
           && registration.exportTables && registration.importTables && registration.init && registration.unload;
}

} // namespace

QObject* Plugin::loadLibrary(const QString& path)
{
    QPluginLoader loader(path);
    QObject* instance = loader.instance();
    if (!instance)
        throw std::runtime_error(loader.errorString().toStdString());
    return instance;
}

Plugin::Plugin(QObject* instance)
{
    auto* entry = qobject_cast<IZK_PIMain*>(instance);
    require(entry, "The library is no plug-in for this host");

    int version = 0;
    sdk::StageProc setupProc = nullptr;
    require(entry->PIMain(&version, &setupProc) && version == sdk::kHandshakeVersion,
            "The plug-in was built for another version of the host");
    require(setUp(setupProc, m_registration), "The plug-in refused the set-up");
    require(knowsTokenKey(m_registration), "The plug-in was built with another token key");
    require(shakeHands(m_registration), "The plug-in refused the handshake");
}

Plugin::~Plugin()
{
    if (m_started)
        m_registration.unload();
}

bool Plugin::start()
{
    m_started = true;
    return m_registration.exportTables() && m_registration.importTables() && m_registration.init();
}

void Plugin::loadRibbon(QWidget* mainWindow) const
{
    if (const auto load = m_registration.userInterface.LoadRibbonUI)
        load(mainWindow);
}

void Plugin::ribbonPageCreated(const QString& page) const
{
    if (const auto notify = m_registration.userInterface.OnRibbonPageCreated)
        notify(nullptr, page.toStdWString().c_str());
}

} // namespace devhost
