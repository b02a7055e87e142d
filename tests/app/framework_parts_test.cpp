// Small parts of the framework: COM's balanced start and stop, the module object and
// run-time classes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/shell/com_module.h"
#include "platform/shell/runtime_class.h"

namespace {

// Exercises three separate parts of the framework: the counted start and stop of COM, a CComModule
// given class tables and resources, and objects created through their run-time class. The COM
// count outlives a single call, so the test ends every start it makes, S_FALSE ones included, and
// leaves the count at zero.
TEST(ComRuntime, OnlyTheFirstStartCountsUntilEveryStartIsEnded) {
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE) << "a second start on the same thread";
    CoUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE) << "one start is still open";
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_OK) << "every start was ended";
    CoUninitialize();
}

TEST(ComModule, ServesAnEmptyClassTableAndRefusesEntries) {
    BEGIN_OBJECT_MAP(emptyTable)
    END_OBJECT_MAP()
    static const ComClassEntry oneClass[] = {{"Ravune.Server"}, {nullptr}};
    CComModule module;
    EXPECT_EQ(module.Init(emptyTable, nullptr), S_OK);
    EXPECT_EQ(module.RegisterClassObjects(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE), S_OK);
    // A table with one entry before its null end is refused, unlike the empty one above.
    EXPECT_EQ(CComModule().Init(oneClass, nullptr), E_NOTIMPL) << "no class object can be served";
}

TEST(ComModule, AMissingScriptIsReported) {
    static const ModuleResources noResources = {};
    CComModule module;
    module.Init(nullptr, &noResources);
    // Capturing has to begin before the call that writes the message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(module.UpdateRegistryFromResource(102, TRUE), E_FAIL);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("REGISTRY resource 102 is missing"),
              std::string::npos);
}

class Shape : public CObject {
    DECLARE_DYNCREATE(Shape)
};
IMPLEMENT_DYNCREATE(Shape, CObject)

class Circle : public Shape {
    DECLARE_DYNCREATE(Circle)
};
IMPLEMENT_DYNCREATE(Circle, Shape)

TEST(RuntimeClass, CreatesAnObjectOfItsOwnClass) {
    // CreateObject hands over a new object as a CObject pointer; the unique_ptr deletes it.
    const std::unique_ptr<CObject> circle(RUNTIME_CLASS(Circle)->CreateObject());
    EXPECT_NE(dynamic_cast<Circle*>(circle.get()), nullptr);
    const std::unique_ptr<CObject> shape(RUNTIME_CLASS(Shape)->CreateObject());
    // The reverse check: Shape's class must not create the derived Circle.
    EXPECT_EQ(dynamic_cast<Circle*>(shape.get()), nullptr);
}

}  // namespace
