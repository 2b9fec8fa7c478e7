#pragma once

#include <string>
#include <vector>

// The project's Java side in a test process: started once (a VM lives as long as its
// process) with the jar this build made, then pointed at each test's own directory.
class JavaSide {
public:
    // One line of the calls log: class, method and the arguments as compact JSON.
    struct Call {
        std::string className;
        std::string method;
        std::string args;
    };

    // Starts the VM on first use, and has the current director's frames deliver its answers;
    // false when no Java VM can be found on this machine.
    static bool start();
    static std::string skipMessage();
    // The calls the Java side recorded in `directory`, oldest first.
    static std::vector<Call> readCalls(const std::string& directory);
    // Only the calls of one method.
    static std::vector<Call> callsOf(const std::vector<Call>& calls, const std::string& method);
};
