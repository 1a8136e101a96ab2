// A Java machine just big enough to test the JNI services against: objects of a store class and
// an analytics class whose methods record their calls, strings, string arrays, counted global
// and local references, and exceptions a method can be told to throw. One at a time; the thread
// that makes it is the only one attached.
#pragma once

#include <jni.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace jni_test {

class FakeJava {
public:
    // A method as the fake's classes declare it: name and signature.
    struct Method {
        std::string name;
        std::string signature;
    };
    static const std::vector<Method> kStoreMethods;
    static const std::vector<Method> kAnalyticsMethods;

    FakeJava();
    ~FakeJava();
    FakeJava(const FakeJava&) = delete;
    FakeJava& operator=(const FakeJava&) = delete;

    JNIEnv* env() { return &env_; }
    // A new object whose class has the methods (a local reference).
    jobject newObject(const std::vector<Method>& methods);
    jstring newString(const std::string& text);

    // Every call into a Java object: the method's name, then its text arguments (an array's
    // elements one by one).
    std::vector<std::vector<std::string>> calls;
    // What getPriceText returns.
    std::string priceText = "$0.99";
    // The next call into an object throws.
    bool throwOnCall = false;
    int globalRefs = 0;
    int localRefs = 0;
    bool exceptionPending = false;

    // The fake's functions find it here.
    static FakeJava* current;

    struct Object;
    Object* make();

private:
    JNIEnv env_{};
    JavaVM machine_{};
    JNINativeInterface_ functions_{};
    JNIInvokeInterface_ invoke_{};
    std::deque<std::unique_ptr<Object>> objects_;

public:
    const std::thread::id attached = std::this_thread::get_id();
};

}  // namespace jni_test
