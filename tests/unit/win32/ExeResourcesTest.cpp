// What Windows reads from the built Morvella.exe before it runs a line of
// it: the manifest, as the side-by-side loader reads it (Wine does not hold
// it to the schema), and the language of each resource.
#include "tests/unit/win32/BuiltExe.h"
#include "tests/unit/win32/TextLanguages.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::wstring Exe = BuiltFile(MORVELLA_EXE);

// An element of the manifest with its namespace resolved.
struct ManifestElement {
    std::string Namespace;
    std::string Name;
    std::map<std::string, std::string> Attributes;
    std::vector<ManifestElement> Children;
};

// Just enough XML for a manifest: declarations, comments, elements,
// attributes in double or single quotes, default and prefixed namespaces.
class ManifestReader {
public:
    explicit ManifestReader(std::string_view text) : FText(text) {}

    std::optional<ManifestElement> Root()
    {
        SkipMisc();
        std::optional<ManifestElement> root = Read({});
        SkipMisc();
        if (FAt != FText.size())
            return std::nullopt;
        return root;
    }

private:
    using Scope = std::map<std::string, std::string>; // prefix ("" for the default) to namespace

    void SkipMisc()
    {
        for (;;) {
            while (FAt < FText.size() && std::string_view(" \t\r\n").find(FText[FAt]) != std::string_view::npos)
                ++FAt;
            if (!SkipBlock("<?", "?>") && !SkipBlock("<!--", "-->"))
                return;
        }
    }

    bool SkipBlock(std::string_view open, std::string_view close)
    {
        if (FText.substr(FAt, open.size()) != open)
            return false;
        const size_t end = FText.find(close, FAt);
        FAt = end == std::string_view::npos ? FText.size() : end + close.size();
        return true;
    }

    std::string Token()
    {
        const size_t start = FAt;
        while (FAt < FText.size() && std::string_view(" \t\r\n/>=").find(FText[FAt]) == std::string_view::npos)
            ++FAt;
        return std::string(FText.substr(start, FAt - start));
    }

    void SkipSpace()
    {
        while (FAt < FText.size() && std::string_view(" \t\r\n").find(FText[FAt]) != std::string_view::npos)
            ++FAt;
    }

    std::optional<ManifestElement> Read(Scope scope)
    {
        if (FAt >= FText.size() || FText[FAt] != '<')
            return std::nullopt;
        ++FAt;
        const std::string qualified = Token();
        std::map<std::string, std::string> attributes;
        for (;;) {
            SkipSpace();
            if (FAt >= FText.size())
                return std::nullopt;
            if (FText[FAt] == '/' || FText[FAt] == '>')
                break;
            const std::string name = Token();
            SkipSpace();
            if (FAt + 1 >= FText.size() || FText[FAt] != '=')
                return std::nullopt;
            ++FAt;
            SkipSpace();
            const char quote = FText[FAt];
            const size_t end = FText.find(quote, FAt + 1);
            if ((quote != '"' && quote != '\'') || end == std::string_view::npos)
                return std::nullopt;
            attributes[name] = std::string(FText.substr(FAt + 1, end - FAt - 1));
            FAt = end + 1;
        }
        ManifestElement element;
        for (const auto& [name, value] : attributes) {
            if (name == "xmlns")
                scope[""] = value;
            else if (name.starts_with("xmlns:"))
                scope[name.substr(6)] = value;
            else
                element.Attributes[name] = value;
        }
        const size_t colon = qualified.find(':');
        const std::string prefix = colon == std::string::npos ? "" : qualified.substr(0, colon);
        element.Name = colon == std::string::npos ? qualified : qualified.substr(colon + 1);
        element.Namespace = scope.contains(prefix) ? scope[prefix] : "";
        if (FText.substr(FAt, 2) == "/>") {
            FAt += 2;
            return element;
        }
        ++FAt;
        for (;;) {
            while (FAt < FText.size() && FText[FAt] != '<')
                ++FAt;
            if (SkipBlock("<!--", "-->"))
                continue;
            if (FText.substr(FAt, 2) == "</") {
                FAt += 2;
                if (Token() != qualified)
                    return std::nullopt;
                SkipSpace();
                if (FAt >= FText.size() || FText[FAt] != '>')
                    return std::nullopt;
                ++FAt;
                return element;
            }
            std::optional<ManifestElement> child = Read(scope);
            if (!child)
                return std::nullopt;
            element.Children.push_back(std::move(*child));
        }
    }

    std::string_view FText;
    size_t FAt = 0;
};

std::string ManifestOf(const std::wstring& exe)
{
    const UniqueModule module = LoadResourcesOf(exe);
    if (!module)
        return {};
    const HRSRC found = FindResourceW(module.get(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    const HGLOBAL loaded = found ? LoadResource(module.get(), found) : nullptr;
    if (!loaded)
        return {};
    return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module.get(), found));
}

constexpr std::string_view Asm1 = "urn:schemas-microsoft-com:asm.v1";
// Windows reads the execution level in either of these, never in asm.v1.
constexpr std::string_view Asm2 = "urn:schemas-microsoft-com:asm.v2";
constexpr std::string_view Asm3 = "urn:schemas-microsoft-com:asm.v3";
constexpr std::string_view Compatibility = "urn:schemas-microsoft-com:compatibility.v1";

// Where each element the manifest may hold stands, and the namespace the
// schema gives it there.
struct Placement {
    std::string_view Parent;
    std::string_view Name;
    std::string_view Namespace;
};
constexpr Placement Schema[] = {
    {"assembly", "noInherit", Asm1},
    {"assembly", "assemblyIdentity", Asm1},
    {"assembly", "description", Asm1},
    {"assembly", "dependency", Asm1},
    {"dependency", "dependentAssembly", Asm1},
    {"dependentAssembly", "assemblyIdentity", Asm1},
    {"assembly", "trustInfo", Asm3},
    {"trustInfo", "security", Asm3},
    {"security", "requestedPrivileges", Asm3},
    {"requestedPrivileges", "requestedExecutionLevel", Asm3},
    {"assembly", "trustInfo", Asm2},
    {"trustInfo", "security", Asm2},
    {"security", "requestedPrivileges", Asm2},
    {"requestedPrivileges", "requestedExecutionLevel", Asm2},
    {"assembly", "compatibility", Compatibility},
    {"compatibility", "application", Compatibility},
    {"application", "supportedOS", Compatibility},
    {"assembly", "application", Asm3},
    {"application", "windowsSettings", Asm3},
    {"windowsSettings", "dpiAware", "http://schemas.microsoft.com/SMI/2005/WindowsSettings"},
    {"windowsSettings", "dpiAwareness", "http://schemas.microsoft.com/SMI/2016/WindowsSettings"},
};

void ExpectPlacedAsTheSchemaSays(const ManifestElement& parent)
{
    for (const ManifestElement& child : parent.Children) {
        bool placed = false;
        for (const Placement& place : Schema)
            placed = placed || (place.Parent == parent.Name && place.Name == child.Name && place.Namespace == child.Namespace);
        EXPECT_TRUE(placed) << "<" << child.Name << "> in " << (child.Namespace.empty() ? "no namespace" : child.Namespace)
                            << " under <" << parent.Name << "> is nowhere in the schema";
        ExpectPlacedAsTheSchemaSays(child);
    }
}

} // namespace

TEST(ExeManifest, NamesTheProgramFirstInTheSchemasOrderAndNamespaces)
{
    const std::string text = ManifestOf(Exe);
    ASSERT_FALSE(text.empty()) << "no manifest resource 1 in " << MORVELLA_EXE;
    std::optional<ManifestElement> root = ManifestReader(text).Root();
    ASSERT_TRUE(root) << "the manifest is no well-formed XML:\n" << text;
    EXPECT_EQ(root->Name, "assembly");
    EXPECT_EQ(root->Namespace, Asm1);
    EXPECT_EQ(root->Attributes["manifestVersion"], "1.0");

    // The identity comes first, after noInherit if there is one, and once.
    ASSERT_FALSE(root->Children.empty());
    const size_t first = root->Children.front().Name == "noInherit" ? 1 : 0;
    ASSERT_LT(first, root->Children.size());
    const ManifestElement& identity = root->Children[first];
    EXPECT_EQ(identity.Name, "assemblyIdentity") << "the schema wants the identity first";
    EXPECT_EQ(identity.Namespace, Asm1);
    size_t identities = 0;
    for (const ManifestElement& child : root->Children)
        identities += child.Name == "assemblyIdentity";
    EXPECT_EQ(identities, 1u);
    const std::map<std::string, std::string> named = {{"type", "win32"},
                                                      {"name", MORVELLA_NAME},
                                                      {"version", MORVELLA_ASSEMBLY_VERSION},
                                                      {"processorArchitecture", "amd64"}};
    EXPECT_EQ(identity.Attributes, named);

    ExpectPlacedAsTheSchemaSays(*root);

    // What the loader itself makes of it: an activation context, or the
    // "side-by-side configuration is incorrect" that stops the program.
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = Exe.c_str();
    context.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE made = CreateActCtxW(&context);
    EXPECT_NE(made, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    if (made != INVALID_HANDLE_VALUE)
        ReleaseActCtx(made);
}

namespace {

// Each resource of the exe, by type and name, with the languages it is stored in.
using Languages = std::set<WORD>;
using ResourcesOfType = std::map<std::wstring, Languages>;

std::wstring NameOf(const wchar_t* name)
{
    return IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
}

std::map<std::wstring, ResourcesOfType> ResourcesOf(HMODULE module)
{
    std::map<std::wstring, ResourcesOfType> found;
    struct Walk {
        std::map<std::wstring, ResourcesOfType>* Found;
        std::wstring Type;
        std::wstring Name;
    } walk{&found, {}, {}};
    EnumResourceTypesW(
        module,
        [](HMODULE module, LPWSTR type, LONG_PTR param) -> BOOL {
            auto& walk = *reinterpret_cast<Walk*>(param);
            walk.Type = NameOf(type);
            (*walk.Found)[walk.Type];
            EnumResourceNamesW(
                module, type,
                [](HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) -> BOOL {
                    auto& walk = *reinterpret_cast<Walk*>(param);
                    walk.Name = NameOf(name);
                    EnumResourceLanguagesW(
                        module, type, name,
                        [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) -> BOOL {
                            auto& walk = *reinterpret_cast<Walk*>(param);
                            (*walk.Found)[walk.Type][walk.Name].insert(language);
                            return TRUE;
                        },
                        param);
                    return TRUE;
                },
                param);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&walk));
    return found;
}

} // namespace

// Windows picks the version information, the icon and the manifest by
// language; only the string table is stored once per language of its users.
TEST(ExeResources, EachIsStoredInTheLanguageItIsWrittenIn)
{
    const UniqueModule module = LoadResourcesOf(Exe);
    ASSERT_TRUE(module) << "cannot read " << MORVELLA_EXE << ", error " << GetLastError();
    const auto resources = ResourcesOf(module.get());

    struct Case {
        const wchar_t* Type;
        const Languages& Expected;
    };
    const Languages english = {UsEnglish};
    const Case cases[] = {
        {RT_VERSION, english}, {RT_MANIFEST, english}, {RT_GROUP_ICON, english},
        {RT_ICON, english},    {RT_STRING, TextLanguages},
    };
    std::set<std::wstring> checked;
    for (const Case& c : cases) {
        const std::wstring type = NameOf(c.Type);
        checked.insert(type);
        const auto found = resources.find(type);
        ASSERT_NE(found, resources.end()) << "no resource of type " << testing::PrintToString(type);
        ASSERT_FALSE(found->second.empty());
        for (const auto& [name, languages] : found->second)
            EXPECT_EQ(languages, c.Expected) << "type " << testing::PrintToString(type) << ", resource "
                                             << testing::PrintToString(name);
    }
    for (const auto& [type, named] : resources)
        EXPECT_TRUE(checked.contains(type)) << "a resource of type " << testing::PrintToString(type)
                                            << " whose language nobody checks";
}
