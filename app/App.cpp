#include "app/App.h"

#include "app/CommandLine.h"
#include "app/DataStore.h"
#include "app/HeadlessRun.h"
#include "app/RunContext.h"
#include "app/SimCommand.h"
#include "app/WindowFrontEnd.h"
#include "platform/ConfigFile.h"
#include "platform/DataDir.h"
#include "platform/FileLog.h"
#include "platform/SeedSource.h"
#include "platform/SqliteStore.h"
#include "platform/StreamLog.h"

#include <exception>
#include <future>
#include <memory>
#include <ostream>

#ifndef CHAN_VERSION
#define CHAN_VERSION "unknown"
#endif

namespace chan {

namespace {

// --log -: standard error; --log FILE: that file, or a failure; by default chan.log in the data
// directory, or standard error with a line saying why.
std::unique_ptr<platform::Log> openLog(const Options& options, const std::filesystem::path& dataDir,
                                       std::ostream& err) {
    if (options.logToStandardError()) {
        return std::make_unique<platform::StreamLog>(err);
    }
    if (options.log) {
        return std::make_unique<platform::FileLog>(*options.log);
    }
    try {
        return std::make_unique<platform::FileLog>(dataDir / platform::FileLog::FILE_NAME);
    } catch (const std::exception& e) {
        err << "chan: " << e.what() << "; the debug log goes to standard error\n";
        return std::make_unique<platform::StreamLog>(err);
    }
}

int runHost(const RunContext& context, EarlyWindowHandle early) {
    const Options& options = context.options;
    std::ostream& out = context.out;
    std::ostream& err = context.err;
    try {
        if (options.headless) {
            return runHeadless(context);
        }
        if (const std::optional<int> status = runWindow(context, std::move(early))) {
            return *status;
        }
    } catch (const std::exception& e) {
        context.log.error(e.what());
        throw;
    }
    if (options.screenshot) {
        err << "chan: cannot make " << options.screenshot->string()
            << ": the window front end is not built yet\n";
        return 1;
    }
    out << "chan: the window front end is not built yet; try --headless\n";
    return 0;
}

int play(const Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path dataDir = platform::DataDir::resolve(options.dataDir);
    DataStore::refuseStoreOutputs(
        dataDir, {{"--screenshot", options.screenshot},
                  {"--log", options.logToStandardError()
                                ? std::nullopt
                                : std::optional<std::filesystem::path>(options.log)}});
    const std::unique_ptr<platform::Log> log = openLog(options, dataDir, err);
    const std::uint64_t seed = options.seed.value_or(platform::SeedSource::clockSeed());
    log->info("chan " CHAN_VERSION ", seed " + std::to_string(seed) + ", data in " +
              dataDir.string());
    // The window's start needs no store: it runs here while the store opens (and checks itself)
    // on another thread, so the player waits for the longer of the two, not for both. Neither
    // logs while the other runs, and SQLite has read the environment before the window's start
    // sets its part of it.
    platform::SqliteStore::startLibrary();
    std::future<std::optional<DataStore>> opening =
        std::async(std::launch::async, [&options, &dataDir, &log, &err] {
            return DataStore::open(dataDir, *log, err, options.memoryStore,
                                   DataStore::OnTrouble::Memory);
        });
    EarlyWindowHandle early = startWindowEarly(options);
    std::optional<DataStore> data = opening.get();
    if (!data) {
        return 1;
    }
    const platform::ConfigFile settings = platform::ConfigFile::load(
        platform::ConfigFile::defaultPath(platform::DataDir::processEnvironment), *log);
    int status =
        runHost({options, dataDir, seed, *log, *data->store, settings, out, err}, std::move(early));
    if (auto* file = dynamic_cast<platform::SqliteStore*>(data->store.get());
        file && !file->save()) {
        status = 1; // the store's own line says what is lost
    }
    data.reset();
    if (auto* file = dynamic_cast<platform::FileLog*>(log.get()); file && file->failed()) {
        err << "chan: cannot write the debug log " << file->path().string() << '\n';
        status = 1;
    }
    return status;
}

} // namespace

int runApp(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = CommandLine::parse(args);
    } catch (const UsageError& e) {
        err << "chan: " << e.what() << " (see chan --help)\n";
        return 2;
    }
    try {
        switch (options.command) {
        case Options::Command::Help:
            out << CommandLine::usage();
            return 0;
        case Options::Command::Version:
            out << "chan " CHAN_VERSION "\n";
            return 0;
        case Options::Command::Sim:
            return runSim(options, out, err);
        case Options::Command::Play:
            return play(options, out, err);
        }
    } catch (const UsageError& e) {
        err << "chan: " << e.what() << " (see chan --help)\n";
        return 2;
    } catch (const std::exception& e) {
        err << "chan: " << e.what() << "\n";
    }
    return 1;
}

} // namespace chan
