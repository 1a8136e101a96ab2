/*
 * Builds a JNI environment out of plain C++ objects by filling the function tables that a `JNIEnv`
 * and a `JavaVM` point to. The functions are free functions with no link to an instance, so they
 * reach their state through `FakeJava::current`. A service asks an object for its class, looks up
 * method ids on that class and calls with them; `record` turns each such call into a line of texts
 * in `calls`. References are plain pointers plus two counters, so deleting one frees nothing: the
 * objects live as long as the `FakeJava` that made them.
 */
#include "jni/FakeJava.h"

#include <algorithm>
#include <cstdint>

namespace jni_test {

// Strings carry their text, arrays their elements' texts, classes (and objects) their methods.
struct FakeJava::Object : _jobject {
    std::string text;
    std::vector<std::string> elements;
    std::vector<Method> methods;
};

FakeJava* FakeJava::current = nullptr;

// The order counts: a method's id comes from its place here, and the missing-method tests pick
// entries by index.
const std::vector<FakeJava::Method> FakeJava::kStoreMethods = {
    {"purchase", "(Ljava/lang/String;)V"},
    {"getPriceText", "(Ljava/lang/String;)Ljava/lang/String;"},
};
const std::vector<FakeJava::Method> FakeJava::kAnalyticsMethods = {
    {"startSession", "(Ljava/lang/String;)V"},
    {"endSession", "()V"},
    {"logEvent", "(Ljava/lang/String;[Ljava/lang/String;)V"},
};

namespace {

FakeJava& java() {
    return *FakeJava::current;
}

FakeJava::Object* objectOf(jobject object) {
    return static_cast<FakeJava::Object*>(object);
}

// Method ids are the methods' places in this list, plus one.
const std::vector<FakeJava::Method>& everyMethod() {
    static const std::vector<FakeJava::Method> methods = [] {
        std::vector<FakeJava::Method> all = FakeJava::kStoreMethods;
        all.insert(all.end(), FakeJava::kAnalyticsMethods.begin(),
                   FakeJava::kAnalyticsMethods.end());
        return all;
    }();
    return methods;
}

// Ids start at 1 because a null id means a failed lookup: 1 is `purchase`, 3 is `startSession`. A
// null id wraps round to a huge index, and `at` throws.
const FakeJava::Method& methodOf(jmethodID id) {
    return everyMethod().at(reinterpret_cast<std::uintptr_t>(id) - 1);
}

jobject local(FakeJava::Object* object) {
    ++java().localRefs;
    return object;
}

// Records a call with its arguments; false when it throws instead.
bool record(jmethodID id, const jvalue* arguments) {
    const FakeJava::Method& method = methodOf(id);
    std::vector<std::string> call{method.name};
    const std::string& signature = method.signature;
    std::size_t argument = 0;
    // Walks the parameter types, starting after the opening bracket. In logEvent's signature the
    // string takes places 1 to 18, the `[` is at 19 and the bracket that ends the loop at 38. Each
    // type must end in `;`, so a primitive parameter would break the walk. With `()V` the body
    // never runs and `arguments` is not touched.
    for (std::size_t at = 1; signature[at] != ')'; ++argument) {
        const FakeJava::Object* value = objectOf(arguments[argument].l);
        if (signature[at] == '[') {
            call.insert(call.end(), value->elements.begin(), value->elements.end());
            ++at;
        } else {
            call.push_back(value->text);
        }
        at = signature.find(';', at) + 1;
    }
    // Recorded before the throw is decided, so a call that throws is still listed in `calls`.
    java().calls.push_back(call);
    if (java().throwOnCall) {
        java().throwOnCall = false;
        java().exceptionPending = true;
        return false;
    }
    return true;
}

jclass getObjectClass(JNIEnv*, jobject object) {
    FakeJava::Object* type = java().make();
    type->methods = objectOf(object)->methods;
    return static_cast<jclass>(local(type));
}

// Succeeds only if the object's own class declares the method, but takes the id from the full
// list, so an id means the same method whatever class it was asked of. `endSession` is at offset 3
// and gets id 4.
jmethodID getMethodID(JNIEnv*, jclass type, const char* name, const char* signature) {
    const auto& declared = objectOf(type)->methods;
    const bool has = std::any_of(declared.begin(), declared.end(), [&](const auto& method) {
        return method.name == name && method.signature == signature;
    });
    const auto& all = everyMethod();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& method) {
        return method.name == name && method.signature == signature;
    });
    if (!has || it == all.end()) {
        java().exceptionPending = true;  // NoSuchMethodError
        return nullptr;
    }
    return reinterpret_cast<jmethodID>(static_cast<std::uintptr_t>(it - all.begin()) + 1);
}

// The same pointer serves as local and global reference; only the counter tells them apart, and
// the local count stays as it was.
jobject newGlobalRef(JNIEnv*, jobject object) {
    ++java().globalRefs;
    return object;
}

void deleteGlobalRef(JNIEnv*, jobject) {
    --java().globalRefs;
}

void deleteLocalRef(JNIEnv*, jobject) {
    --java().localRefs;
}

jstring newStringUTF(JNIEnv*, const char* text) {
    return static_cast<jstring>(static_cast<jobject>(java().newString(text)));
}

// Hands out the object's own buffer rather than a copy, which is why the release function has
// nothing to do.
const char* getStringUTFChars(JNIEnv*, jstring text, jboolean* copy) {
    if (copy)
        *copy = JNI_FALSE;
    return objectOf(text)->text.c_str();
}

void releaseStringUTFChars(JNIEnv*, jstring, const char*) {}

jclass findClass(JNIEnv*, const char*) {
    return static_cast<jclass>(local(java().make()));
}

// The elements start as empty strings; the class and the initial value are ignored.
jobjectArray newObjectArray(JNIEnv*, jsize length, jclass, jobject) {
    FakeJava::Object* array = java().make();
    array->elements.resize(static_cast<std::size_t>(length));
    return static_cast<jobjectArray>(local(array));
}

// Copies the text, so the caller may drop its reference to the string straight away. The value
// must not be null.
void setObjectArrayElement(JNIEnv*, jobjectArray array, jsize index, jobject value) {
    objectOf(array)->elements.at(static_cast<std::size_t>(index)) = objectOf(value)->text;
}

void callVoidMethodA(JNIEnv*, jobject, jmethodID id, const jvalue* arguments) {
    record(id, arguments);
}

jobject callObjectMethodA(JNIEnv* env, jobject, jmethodID id, const jvalue* arguments) {
    if (!record(id, arguments))
        return nullptr;
    return newStringUTF(env, java().priceText.c_str());
}

jboolean exceptionCheck(JNIEnv*) {
    return java().exceptionPending ? JNI_TRUE : JNI_FALSE;
}

void exceptionDescribe(JNIEnv*) {}

void exceptionClear(JNIEnv*) {
    java().exceptionPending = false;
}

// Leaves `*env` untouched for any thread but the one that built the fake.
jint getEnv(JavaVM*, void** env, jint) {
    if (std::this_thread::get_id() != java().attached)
        return JNI_EDETACHED;
    *env = java().env();
    return JNI_OK;
}

}  // namespace

// The tables start zeroed, so a JNI function not set here is a null pointer and calling it
// crashes. Method calls must use the `A` forms, which take an array of `jvalue`.
FakeJava::FakeJava() {
    current = this;
    functions_.GetObjectClass = getObjectClass;
    functions_.GetMethodID = getMethodID;
    functions_.NewGlobalRef = newGlobalRef;
    functions_.DeleteGlobalRef = deleteGlobalRef;
    functions_.DeleteLocalRef = deleteLocalRef;
    functions_.NewStringUTF = newStringUTF;
    functions_.GetStringUTFChars = getStringUTFChars;
    functions_.ReleaseStringUTFChars = releaseStringUTFChars;
    functions_.FindClass = findClass;
    functions_.NewObjectArray = newObjectArray;
    functions_.SetObjectArrayElement = setObjectArrayElement;
    functions_.CallVoidMethodA = callVoidMethodA;
    functions_.CallObjectMethodA = callObjectMethodA;
    functions_.ExceptionCheck = exceptionCheck;
    functions_.ExceptionDescribe = exceptionDescribe;
    functions_.ExceptionClear = exceptionClear;
    // A lambda inside the constructor may reach the private `machine_`, which the free functions
    // above cannot.
    functions_.GetJavaVM = [](JNIEnv*, JavaVM** machine) {
        *machine = &java().machine_;
        return JNI_OK;
    };
    env_.functions = &functions_;
    invoke_.GetEnv = getEnv;
    machine_.functions = &invoke_;
}

FakeJava::~FakeJava() {
    current = nullptr;
}

FakeJava::Object* FakeJava::make() {
    // Each object has its own allocation, so the pointers given out as references stay valid while
    // the list grows.
    objects_.push_back(std::make_unique<Object>());
    return objects_.back().get();
}

jobject FakeJava::newObject(const std::vector<Method>& methods) {
    Object* object = make();
    object->methods = methods;
    return local(object);
}

jstring FakeJava::newString(const std::string& text) {
    Object* string = make();
    string->text = text;
    return static_cast<jstring>(local(string));
}

}  // namespace jni_test
