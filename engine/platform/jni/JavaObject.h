// A Java object held by native code: a global reference, the methods looked up on its class, and
// the calls into it with text arguments and results.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JavaObject {
public:
    // Takes a global reference to `object` (a local or global reference on `env`'s thread).
    JavaObject(JNIEnv* env, jobject object);
    // Releases the global reference; from a thread attached to the Java machine.
    ~JavaObject();
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    // A method of the object's class; null, with a log line naming it, when the class lacks it
    // (the Java exception that says so is cleared).
    jmethodID method(JNIEnv* env, const char* name, const char* signature) const;

    // Calls a method taking text arguments (each a String, or, where `arrayTail` is set, the
    // arguments from that index on as one String[]). False when the call threw; the exception is
    // logged and cleared. On the calling thread, which must be attached to the Java machine.
    bool callVoid(jmethodID method, const std::vector<std::string>& arguments,
                  std::optional<std::size_t> arrayTail = std::nullopt) const;
    // Calls a method taking one String and returning one; empty text for a null result or a
    // call that threw.
    std::string callText(jmethodID method, std::string_view argument) const;

    // The environment of the calling thread; null, with a log line, when the thread is not
    // attached to the Java machine.
    JNIEnv* currentEnv() const;

private:
    JavaVM* machine_ = nullptr;
    jobject object_ = nullptr;
};

// The UTF-8 text of a Java string; empty for null.
std::string textOf(JNIEnv* env, jstring text);

}  // namespace engine
