#include "app/SimCommand.h"

#include "app/SimLog.h"
#include "app/SimRunner.h"
#include "app/SimSettings.h"
#include "app/SimStore.h"
#include "platform/DataDir.h"
#include "platform/FileLog.h"
#include "platform/MemoryStore.h"
#include "platform/SeedSource.h"
#include "platform/SqliteStore.h"
#include "platform/StreamLog.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace chan {

int runSim(const Options& options, std::ostream& out, std::ostream& err) {
    const SimSettings settings = SimSettings::parse(options.settings, options.monkey);

    // The debug log only when asked for: a long run would otherwise fill a file nobody reads.
    std::unique_ptr<platform::Log> debugLog;
    if (options.logToStandardError()) {
        debugLog = std::make_unique<platform::StreamLog>(err);
    } else if (options.log) {
        debugLog = std::make_unique<platform::FileLog>(*options.log);
    }
    SimLog log(debugLog.get());

    std::unique_ptr<platform::Store> backing;
    if (options.dataDir) {
        platform::SqliteStore::Options storeOptions;
        storeOptions.errors = &err;
        backing = platform::SqliteStore::open(platform::DataDir::resolve(options.dataDir), log,
                                              storeOptions);
    } else {
        backing = std::make_unique<platform::MemoryStore>();
    }
    SimStore store(*backing);
    for (const auto& [key, value] : settings.values) {
        store.holdOption(key, value);
    }

    std::ofstream events;
    if (options.events) {
        events.open(*options.events, std::ios::trunc);
        if (!events) {
            throw std::runtime_error("cannot write the event log " + options.events->string());
        }
    }

    SimRunner::Config config;
    config.rounds = options.rounds;
    config.seed = options.seed.value_or(platform::SeedSource::clockSeed());
    if (options.monkey) {
        config.mode = SimRunner::Mode::Monkey;
        config.stallSeconds = SimRunner::MONKEY_STALL_SECONDS;
    }
    config.failures = &err;
    config.events = options.events ? &events : nullptr;
    SimRunner runner(config, store, log);
    const SimSummary summary = runner.run();
    if (options.json) {
        summary.writeJson(out);
    } else {
        summary.writeText(out);
    }
    return summary.passed() ? 0 : 1;
}

} // namespace chan
