/*
 * Carries calls from native code to one Java object. The constructor pins the object and remembers
 * the Java machine, and each call then asks that machine for the current thread's environment.
 * Method ids are looked up first and handed back in by the caller. Texts become Java strings held
 * as local references until the call is over, and an exception thrown by the called method is
 * cleared before control returns.
 */
#include "jni/JavaObject.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Logs and clears a pending Java exception; true when there was one.
bool clearedException(JNIEnv* env, const char* what) {
    // With an exception pending, JNI allows only a few calls, so this must run before any further
    // work with the environment.
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    log("Java call %s threw", what);
    return true;
}

// A local reference deleted when it goes out of scope: the game's thread never returns to Java,
// so local references it makes would otherwise pile up for the life of the app.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    ~LocalRef() {
        if (object_)
            env_->DeleteLocalRef(object_);
    }
    // Emptying the source leaves one owner, so the reference is deleted once; a vector of these
    // needs the move.
    LocalRef(LocalRef&& other) noexcept
        : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;
    jobject get() const { return object_; }

private:
    JNIEnv* env_;
    jobject object_;
};

}  // namespace

std::string textOf(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars)
        return {};
    // The characters belong to the Java machine until released, so the text is copied first.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// The global reference keeps the object alive after the native call that passed it in returns. The
// machine is stored rather than `env`, which is valid only on its own thread; if it cannot be had,
// currentEnv gives null and the calls do nothing.
JavaObject::JavaObject(JNIEnv* env, jobject object) : object_(env->NewGlobalRef(object)) {
    if (env->GetJavaVM(&machine_) != JNI_OK)
        machine_ = nullptr;
}

JavaObject::~JavaObject() {
    if (JNIEnv* env = currentEnv())
        env->DeleteGlobalRef(object_);
}

JNIEnv* JavaObject::currentEnv() const {
    void* env = nullptr;
    if (!machine_ || machine_->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        log("Java object used from a thread the Java machine does not know");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

jmethodID JavaObject::method(JNIEnv* env, const char* name, const char* signature) const {
    const LocalRef type(env, env->GetObjectClass(object_));
    jmethodID id =
        type.get() ? env->GetMethodID(static_cast<jclass>(type.get()), name, signature) : nullptr;
    // A failed lookup leaves an exception pending as well as a null id, and it has to go before
    // the next lookup.
    if (env->ExceptionCheck())
        env->ExceptionClear();
    if (!id)
        log("Java method %s %s not found", name, signature);
    return id;
}

bool JavaObject::callVoid(jmethodID method, const std::vector<std::string>& arguments,
                          std::optional<std::size_t> arrayTail) const {
    JNIEnv* env = currentEnv();
    if (!env)
        return false;
    // The first `plain` arguments go one by one and the rest into the array. Three arguments with
    // a tail at 1 give one String and a String[2]; a tail at 5 is cut to 3 and gives three Strings
    // and an empty array.
    const std::size_t plain = std::min(arrayTail.value_or(arguments.size()), arguments.size());
    // Owns the references that `values` only points to, so it has to outlive the call below.
    std::vector<LocalRef> held;
    held.reserve(plain + 1);
    std::vector<jvalue> values(plain + (arrayTail ? 1 : 0));
    for (std::size_t i = 0; i < plain; ++i) {
        held.emplace_back(env, env->NewStringUTF(arguments[i].c_str()));
        values[i].l = held.back().get();
    }
    if (arrayTail) {
        const LocalRef stringType(env, env->FindClass("java/lang/String"));
        const auto count = static_cast<jsize>(arguments.size() - plain);
        held.emplace_back(
            env, env->NewObjectArray(count, static_cast<jclass>(stringType.get()), nullptr));
        const auto array = static_cast<jobjectArray>(held.back().get());
        for (jsize i = 0; array && i < count; ++i) {
            // The array keeps its own reference to each element, so this one can go at the end of
            // each turn, however long the tail is.
            const LocalRef element(env, env->NewStringUTF(arguments[plain + i].c_str()));
            env->SetObjectArrayElement(array, i, element.get());
        }
        values[plain].l = array;
    }
    env->CallVoidMethodA(object_, method, values.data());
    return !clearedException(env, "with no result");
}

std::string JavaObject::callText(jmethodID method, std::string_view argument) const {
    JNIEnv* env = currentEnv();
    if (!env)
        return {};
    // A string_view need not end in a zero, which NewStringUTF requires, hence the copy.
    const LocalRef text(env, env->NewStringUTF(std::string(argument).c_str()));
    jvalue value;
    value.l = text.get();
    const LocalRef result(env, env->CallObjectMethodA(object_, method, &value));
    // Checked before textOf, which makes JNI calls of its own.
    if (clearedException(env, "with a text result"))
        return {};
    return textOf(env, static_cast<jstring>(result.get()));
}

}  // namespace engine
