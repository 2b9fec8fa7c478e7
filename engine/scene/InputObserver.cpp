/*
 * Keeps one process-wide observer pointer; clear it before the observer it points to is destroyed.
 */
#include "engine/scene/InputObserver.h"

namespace engine {
namespace {

InputObserver* g_observer = nullptr;

}  // namespace

void InputObserver::setObserver(InputObserver* observer) { g_observer = observer; }

InputObserver* InputObserver::getObserver() { return g_observer; }

}  // namespace engine
