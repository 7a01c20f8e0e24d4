#include "devhost/layout/recognizer.h"

#include "devhost/core/entry_table.h"
#include "sdk/entries/layout.h"

struct _t_ZT_PauseHandler : devhost::Counted<_t_ZT_PauseHandler> {
    sdk::PauseRecord record;
};

/// There is only one way of recognising here, so options change nothing.
struct _t_ZPD_LR_Options {
};

struct _t_ZPD_LR_Context : devhost::Counted<_t_ZPD_LR_Context> {
    _t_ZPD_Page* page = nullptr;
    _t_ZPD_LR_Options options;
    std::optional<devhost::LayoutNode> root;
};

namespace devhost {
namespace {

using Context = _t_ZPD_LR_Context;

/// Also ends a recognition that was asked to pause: its caller would go on at once, and never get away.
constexpr auto kFailed = static_cast<sdk::RecognitionStatus>(4);

bool needsToPause(_t_ZT_PauseHandler* handler)
{
    return handler && handler->record.NeedToPause && handler->record.NeedToPause(handler->record.client);
}

void bindPauseHandlers(EntryTable& table)
{
    table.bind<HostPauseHandlerNew>([](sdk::PauseRecord record) {
        auto* handler = create<_t_ZT_PauseHandler>();
        handler->record = record;
        return handler;
    });
    table.bind<HostPauseHandlerDestroy>(destroy<_t_ZT_PauseHandler>);
    table.bind<HostPauseHandlerNeedToPause>(needsToPause);
}

} // namespace

void bindLayoutRecognizer(EntryTable& table, Recognition recognition)
{
    bindPauseHandlers(table);
    bindLayoutCursors(table);

    table.bind<HostLayoutRecognizerNew>([](_t_ZPD_Page* page) {
        auto* context = create<Context>();
        context->page = page;
        return context;
    });
    table.bind<HostLayoutRecognizerDestroy>(destroy<Context>);
    table.bind<HostLayoutRecognizerGetOptions>([](Context* context) { return &context->options; });
    table.ignore<HostRecognitionOptionsSetBool, HostRecognitionOptionsSetInt, HostRecognitionOptionsSetString>();

    table.bind<HostLayoutRecognizerStart>(
        [](Context* context) { return context->page ? sdk::RecognitionStatus::ToBeContinued : kFailed; });
    table.bind<HostLayoutRecognizerContinue>(
        [recognition = std::move(recognition)](Context* context, _t_ZT_PauseHandler* handler) {
            context->root = recognition(context->page, [handler] { return needsToPause(handler); });
            return context->root ? sdk::RecognitionStatus::Finished : kFailed;
        });
    table.bind<HostLayoutRecognizerGetRoot>([](Context* context, _t_ZPD_LR_StructureElementRef** out) {
        (*out)->node = context->root ? &*context->root : nullptr;
    });
    // The tree goes with its context.
    table.ignore<HostLayoutRecognizerReleaseTree>();
}

} // namespace devhost
