#include "app/SimCommand.h"

#include "app/DataStore.h"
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

namespace {

// Where the run's store lives when --data-dir does not say: the player's own directory, whose
// files no output may name even though this run does not use them.
std::optional<std::filesystem::path> defaultDataDir() {
    try {
        return platform::DataDir::choose(std::nullopt, platform::DataDir::processEnvironment);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

int runSim(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.listOptions) {
        for (const SimSettings::Option& option : SimSettings::options()) {
            out << option.key << ' ' << option.macDinh << ' ' << (option.doiLuat ? "rule" : "other")
                << ' ' << option.chu << '\n';
        }
        return 0;
    }
    const SimSettings settings = SimSettings::parse(options.settings, options.monkey);
    const std::optional<std::filesystem::path> dataDir =
        options.dataDir ? options.dataDir : defaultDataDir();
    if (dataDir) {
        const std::optional<std::filesystem::path> logFile =
            options.log && !options.logToStandardError()
                ? std::optional<std::filesystem::path>(*options.log)
                : std::nullopt;
        DataStore::refuseStoreOutputs(*dataDir, {{"--events", options.events}, {"--log", logFile}});
    }

    // The debug log only when asked for: a long run would otherwise fill a file nobody reads.
    std::unique_ptr<platform::FileLog> fileLog;
    std::unique_ptr<platform::Log> debugLog;
    if (options.logToStandardError()) {
        debugLog = std::make_unique<platform::StreamLog>(err);
    } else if (options.log) {
        fileLog = std::make_unique<platform::FileLog>(*options.log);
    }
    SimLog log(fileLog ? fileLog.get() : debugLog.get());

    std::optional<DataStore> data;
    std::unique_ptr<platform::Store> memory;
    if (options.dataDir) {
        data = DataStore::open(platform::DataDir::resolve(options.dataDir), log, err, false,
                               DataStore::OnTrouble::Fail);
        if (!data) {
            return 1;
        }
    } else {
        memory = std::make_unique<platform::MemoryStore>();
    }
    SimStore store(data ? *data->store : *memory);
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
    config.playerStore = options.dataDir.has_value();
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
    int status = summary.passed() ? 0 : 1;
    if (store.failedWrites() > 0) {
        err << "chan sim: " << store.failedWrites()
            << " write(s) to the store failed; the stored scores may lag the table's\n";
        status = 1;
    }
    if (auto* file = dynamic_cast<platform::SqliteStore*>(data ? data->store.get() : nullptr);
        file && !file->save()) {
        status = 1;
    }
    if (options.events) {
        events.close();
        if (events.fail()) {
            err << "chan sim: cannot write the event log " << options.events->string()
                << " (a full disk?); it is incomplete\n";
            status = 1;
        }
    }
    if (fileLog && fileLog->failed()) {
        err << "chan sim: cannot write the debug log " << fileLog->path().string() << '\n';
        status = 1;
    }
    return status;
}

} // namespace chan
