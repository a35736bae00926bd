// The XML files the repository keeps as expected output of the product (the "attesi" and "data"
// folders of the tests) pass the schema of their kind, so that a wrong kept file cannot hide a
// fault of the writer that a byte-for-byte comparison would then confirm.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/file/controllo_schema_invio.hpp"
#include "filing_desk/tests/schema_uniemens.hpp"

namespace kal::desk {
namespace {

namespace fs = std::filesystem;

// The kept XML files of the source tree: every ".xml" of a "tests/attesi" or "tests/data"
// folder, wherever it is.
std::vector<fs::path> fileXmlConservati(const fs::path& sorgenti) {
    std::vector<fs::path> file;
    std::error_code e;
    for (auto it = fs::recursive_directory_iterator(sorgenti, e); !e && it != fs::end(it);
         it.increment(e)) {
        const fs::path& p = it->path();
        const std::string nome = p.filename().string();
        if (it->is_directory() && (nome == "build" || nome.starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || p.extension() != ".xml") continue;
        const fs::path cartella = p.parent_path();
        if ((cartella.filename() == "attesi" || cartella.filename() == "data") &&
            cartella.parent_path().filename() == "tests")
            file.push_back(p);
    }
    return file;
}

TEST(FileXmlConservati, OgniFileAttesoPassaLoSchemaDelSuoTipo) {
    const fs::path sorgenti = prova::origineSorgenti();
    const auto file = fileXmlConservati(sorgenti);
    // The whole-run comparison keeps at least the generated 100-worker file.
    ASSERT_FALSE(file.empty()) << sorgenti;
    const std::string schema = (sorgenti / "schemas/uniemens" / NOME_SCHEMA_UNIEMENS).string();
    for (const fs::path& p : file) {
        SCOPED_TRACE(p.string());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(p.c_str())) << "file non leggibile";
        const std::string radice = doc.document_element().name();
        if (radice != "DenunceMensili" && radice != "UniemensCig") {
            ADD_FAILURE() << "nessuno schema noto per la radice <" << radice << ">";
            continue;
        }
        const EsitoControlloSchema esito =
            fnControllaSchemaUniemens(p.string(), schema, radice == "UniemensCig");
        ASSERT_TRUE(esito.schemaCaricato) << schema;
        std::string errori;
        for (const auto& e : esito.errori)
            errori += fnRigaErroreSchema(e) + "\n";
        EXPECT_TRUE(esito.valido) << errori;
    }
}

}  // namespace
}  // namespace kal::desk
