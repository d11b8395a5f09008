// Fixture accessors hand out references; Require turns a missing object behind one into a failed test
// that names what was missing, instead of a null dereference that takes the whole test program down.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "SourceLocation.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {

namespace detail {
inline void RecordFatalFailure(const std::string& message, const SourceLocation& where) {
    GTEST_FAIL_AT(where.file_name(), static_cast<int>(where.line())) << message;
}
}  // namespace detail

// Fails the running test with the message and ends it. gtest takes an AssertionException as a failure
// it has already reported, so the test stops here with this one message, also from a fixture's
// constructor or SetUp, and the next test runs.
[[noreturn]] inline void FailTest(const std::string& message,
                                  SourceLocation where = SourceLocation::Current()) {
    detail::RecordFatalFailure(message, where);
    throw ::testing::AssertionException(
        ::testing::TestPartResult(::testing::TestPartResult::kFatalFailure, where.file_name(),
                                  static_cast<int>(where.line()), message.c_str()));
}

// What a raw or smart pointer points at; a null one fails the test with `what`.
template <class Pointer>
decltype(auto) Require(const Pointer& pointer, std::string_view what,
                       SourceLocation where = SourceLocation::Current()) {
    if (!pointer) FailTest(std::string(what), where);
    return *pointer;
}

template <class T>
std::string TypeName() {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(T).name();
}

// The component T of an object; an object without one fails the test.
template <class T>
T& RequireComponent(const GameObject& object, SourceLocation where = SourceLocation::Current()) {
    return Require(object.GetComponent<T>(), "object \"" + object.Name() + "\" has no " + TypeName<T>(),
                   where);
}

}  // namespace tinta::testing
