// Small parts of the framework: COM's balanced count, the module object, run-time classes,
// case-blind comparison and the document string's fields.
#include <gtest/gtest.h>

#include "platform/shell/com_module.h"
#include "platform/shell/resource_loading.h"
#include "platform/shell/runtime_class.h"
#include "platform/shell/win_app.h"

namespace {

TEST(ComRuntime, CoInitializeAndCoUninitializeKeepABalancedCount) {
    const int before = ComInitializationCount();
    EXPECT_EQ(CoInitialize(nullptr), before == 0 ? S_OK : S_FALSE);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE) << "a second start on the same thread";
    EXPECT_EQ(ComInitializationCount(), before + 2);
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(ComInitializationCount(), before);
}

TEST(ComModule, HoldsAnEmptyClassTableAndRefusesEntries) {
    BEGIN_OBJECT_MAP(emptyTable)
    END_OBJECT_MAP()
    static const ComClassEntry oneClass[] = {{"Ravune.Server"}, {nullptr}};
    CComModule module;
    EXPECT_EQ(module.Init(emptyTable, nullptr), S_OK);
    EXPECT_TRUE(module.m_bInitialized);
    EXPECT_EQ(module.RegisterClassObjects(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE), S_OK);
    module.Term();
    EXPECT_FALSE(module.m_bInitialized);
    EXPECT_EQ(CComModule().Init(oneClass, nullptr), E_NOTIMPL) << "no class object can be served";
}

TEST(ComModule, AMissingScriptIsReportedAndWritesNothing) {
    static const ModuleResources noResources = {};
    CComModule module;
    module.Init(nullptr, &noResources);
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

TEST(RuntimeClass, CreatesObjectsByRecordAndByName) {
    EXPECT_STREQ(RUNTIME_CLASS(Circle)->m_lpszClassName, "Circle");
    EXPECT_EQ(RUNTIME_CLASS(Circle)->m_nObjectSize, static_cast<int>(sizeof(Circle)));
    EXPECT_EQ(RUNTIME_CLASS(Circle)->m_wSchema, 0xFFFFu);
    const CRuntimeClass* found = CRuntimeClass::FromName("Circle");
    ASSERT_EQ(found, RUNTIME_CLASS(Circle));
    std::unique_ptr<CObject> made(found->CreateObject());
    ASSERT_NE(dynamic_cast<Circle*>(made.get()), nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Shape)));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(std::unique_ptr<CObject>(RUNTIME_CLASS(Shape)->CreateObject())
                     ->IsKindOf(RUNTIME_CLASS(Circle)));
    EXPECT_EQ(CRuntimeClass::FromName("Square"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr) << "CObject is not creatable";
}

TEST(LstrcmpiA, ComparesWithoutRegardToCase) {
    static const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"RegServer", "regserver", 0},
        {"REGSERVER", "RegServer", 0},
        {"RegServer ", "RegServer", 1},
        {"Reg", "RegServer", -1},
        {"", "", 0},
        {"a", "B", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = lstrcmpiA(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

TEST(DocumentStringField, SplitsAtLineFeeds) {
    const char* documentString = "ravune\n\nRavune\n\n\nRavune.Document\nRavune Document";
    static const char* const fields[] = {"ravune",          "", "Ravune", "", "", "Ravune.Document",
                                         "Ravune Document", ""};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(DocumentStringField(documentString, i), fields[i]) << i;
    EXPECT_EQ(DocumentStringField(nullptr, 0), "");
}

}  // namespace
