// libFuzzer target: expressions typed at the command line, read and
// evaluated against a host that takes every command. Any input must end in
// a value or an error, within the evaluator's limits, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/app/lisp/LispEvaluator.h"
#include "host/app/lisp/LispHost.h"
#include "host/app/lisp/LispReader.h"
#include "host/app/lisp/LispSymbolTable.h"
#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"

namespace {
class FuzzLispHost : public LispHost {
public:
    FuzzLispHost() {
        MenuGroup group;
        std::string error;
        if (MenuFileReader::parse("***MENUGROUP=FUZZ\n***POP1\n**FILE\nID_File [&File]\nID_Open [Open]^C^C_OPEN\n",
                                  group, error))
            m_bar.loadGroup(std::move(group));
        m_bar.insertMenu(1, "FUZZ", "POP1");
    }
    bool runCommand(const std::vector<std::string>& tokens) override { return tokens.size() < 64; }
    void print(const std::string& text) override { m_printed += text.size(); }
    std::optional<std::string> menucmd(const std::string& text) override { return m_bar.menucmd(text); }
    LispHostValue getVar(const std::string& name) override {
        LispHostValue v;
        if (name == "FILEDIA") v.kind = LispHostValue::kInteger, v.integer = 0;
        return v;
    }
    bool setVar(const std::string& name, const LispHostValue& value) override {
        return name == "FILEDIA" && value.kind == LispHostValue::kInteger;
    }

private:
    MenuBar m_bar;
    std::size_t m_printed = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The reader alone, as the script reader hands it expressions.
    {
        LispSymbolTable symbols;
        LispReader reader(symbols);
        std::vector<LispValue> forms;
        std::string error;
        if (!reader.readAll(text, forms, error) && error.empty()) std::abort();
    }
    FuzzLispHost host;
    LispEvaluator evaluator(host);
    // Small limits keep each run short; the limits themselves are under test.
    evaluator.setStepLimit(200'000);
    evaluator.setMemoryLimit(std::size_t(64) << 20);
    LispResult result = evaluator.evaluate(text);
    if (!result.ok && result.error.empty()) std::abort();
    if (evaluator.isEvaluating()) std::abort();
    return 0;
}
