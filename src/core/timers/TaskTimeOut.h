// Named one-shot time-outs, counted in whole seconds of real time. A length is rounded up, 0 means 3
// seconds, and a negative one fires at once. Starting a name again replaces its time-out.
#pragma once

#include <functional>
#include <string>

class Component;

namespace TaskTimeOut {

using Callback = std::function<void()>;

// Ends with its owner, without calling back. This is the form for components.
void NewTimeOut(Component& owner, const std::string& name, float timeOut, Callback onTimeout);

// Lasts as long as the engine. `onCancelled` comes at the first full second after a cancellation.
void NewTimeOut(const std::string& name, float timeOut, Callback onCancelled, Callback onTimeout);

void Cancel(const std::string& name);
void CancelAll();

}  // namespace TaskTimeOut
