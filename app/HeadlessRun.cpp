#include "app/HeadlessRun.h"

#include "app/AppScreens.h"
#include "platform/SilentSound.h"
#include "platform/headless/HeadlessHost.h"

#include <ostream>

namespace chan {

int runHeadless(const RunContext& context) {
    platform::SilentSound sound;
    platform::HeadlessHost::Options hostOptions;
    hostOptions.seed = context.seed;
    hostOptions.store = &context.store;
    hostOptions.log = &context.log;
    hostOptions.sound = &sound;
    platform::HeadlessHost host(hostOptions);
    addScreens(host.screens(), host.services(), context.settings);

    const std::string scene = context.options.sceneOrFirst();
    if (!host.screens().has(scene)) {
        if (host.screens().names().empty()) {
            context.out << "chan: headless: the screen \"" << scene
                        << "\" is not built yet; nothing to run\n";
            return 0;
        }
        context.err << "chan: no screen named \"" << scene << "\"\n";
        return 2;
    }
    host.screens().load(scene);
    host.runFor(context.options.after.value_or(0));
    context.out << "chan: headless: ran \"" << host.screens().current() << "\" for "
                << host.scheduler().now() << " s of game time\n";
    return 0;
}

} // namespace chan
