/*
 * Starts one Java VM for the whole test process and turns the log its Java side writes into a list
 * of calls that tests can compare. A test calls start first, then reads the log from its own
 * directory and may narrow the list to one method.
 */
#include "support/JavaSide.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>

#include "engine/platform/Jni.h"
#include "game/platform/JavaPlatform.h"

namespace {

constexpr const char* kCallsLog = "java_calls.jsonl";

}  // namespace

bool JavaSide::start() {
    // The result is fixed by the first call: after a failed start, later calls return false
    // without trying again.
    static const bool running = [] {
        JavaPlatform::Settings settings;
        settings.classPath = HAMCAGE_DEFAULT_JAVA_CLASS_PATH;
        return JavaPlatform::start(settings) && JavaPlatform::hasDesktopSide();
    }();
    if (running) {
        // Started once for the process; its answers come through the current director's frames,
        // which an earlier test's start did not poll.
        JavaPlatform::schedulePolling();
    }
    return running;
}

std::string JavaSide::skipMessage() {
    return "no Java VM on this machine (set JAVA_HOME or install openjdk-17-jdk-headless, as "
           "scripts/setup does)";
}

std::vector<JavaSide::Call> JavaSide::readCalls(const std::string& directory) {
    std::vector<Call> calls;
    std::ifstream in(directory + "/" + kCallsLog, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        rapidjson::Document document;
        document.Parse(line.c_str(), line.size());
        // A line that is no JSON object stays in the list under "?", so a damaged log shows up in
        // a comparison and does not just look shorter.
        if (document.HasParseError() || !document.IsObject()) {
            calls.push_back({"?", "unreadable line", line});
            continue;
        }
        // Writing the arguments out again drops the spacing of the log: [1, "a"] becomes [1,"a"].
        rapidjson::StringBuffer args;
        rapidjson::Writer<rapidjson::StringBuffer> writer(args);
        document["args"].Accept(writer);
        calls.push_back(
            {document["class"].GetString(), document["method"].GetString(), args.GetString()});
    }
    return calls;
}

std::vector<JavaSide::Call> JavaSide::callsOf(const std::vector<Call>& calls,
                                              const std::string& method) {
    std::vector<Call> matching;
    for (const Call& call : calls) {
        if (call.method == method) {
            matching.push_back(call);
        }
    }
    return matching;
}
