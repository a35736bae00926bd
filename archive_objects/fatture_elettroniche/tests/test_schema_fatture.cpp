// Electronic invoices checked against the schema the sending register names for format version
// 1.2, installed in a temporary product root: the published examples validate, a file without
// its body and one with a contact element out of place are refused with the schema's message.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "archive_objects/fatture_elettroniche/registro_invii.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/sorgenti_prova.hpp"

namespace kal::archivi {
namespace {

namespace fs = std::filesystem;

struct Esito {
    int uscita = -1;
    std::string messaggi;
};

std::string tra(const std::string& p) {
    std::string r = "'";
    for (char c : p)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// xmllint offline over the file: its exit status and what it wrote.
Esito validaConSchema(const std::string& schema, const std::string& file) {
    const std::string comando =
        "xmllint --noout --nonet --schema " + tra(schema) + " " + tra(file) + " 2>&1";
    Esito esito;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    if (!p) return esito;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), p.get()) != nullptr)
        esito.messaggi += buffer.data();
    const int stato = pclose(p.release());
    esito.uscita = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return esito;
}

TEST(SchemaFatture, GliEsempiSiValidanoEGliErratiSonoRifiutati) {
    testing::RadiceTemporanea radice;
    cUniBusPrgFat registro;
    registro.ImpostaFldFormatoFileXML(0);
    const std::string schema = registro.GetPathFolderFileValidazioneEx(2);
    ASSERT_EQ(fs::path(schema).filename(), "fatturapa_v1.2.xsd");
    const fs::path sorgenti = testing::origineSorgenti();
    fs::create_directories(fs::path(schema).parent_path());
    fs::copy_file(sorgenti / "schemas/fatturapa/Schema_del_file_xml_FatturaPA_v1.2.2.xsd", schema);
    fs::copy_file(sorgenti / "schemas/fatturapa/xmldsig-core-schema.xsd",
                  fs::path(schema).parent_path() / "xmldsig-core-schema.xsd");
    const fs::path esempi = sorgenti / "archive_objects/fatture_elettroniche/tests/esempi";
    struct Caso {
        const char* file;
        const char* messaggio;  // null: the file validates
    };
    const Caso casi[] = {
        {"IT01234567890_FPA01.xml", nullptr},
        {"IT01234567890_FPA02.xml", nullptr},
        {"IT01234567890_FPA03.xml", nullptr},
        {"IT01234567890_FPR01.xml", nullptr},
        {"IT01234567890_FPR02.xml", nullptr},
        {"IT01234567890_FPR03.xml", nullptr},
        {"senza_corpo_FPA01.xml",
         "Missing child element(s). Expected is ( FatturaElettronicaBody )."},
        {"contatti_fuori_posto_FPR02.xml",
         "Element 'ContattiTrasmittente': This element is not expected."},
    };
    for (const auto& c : casi) {
        const Esito e = validaConSchema(schema, (esempi / c.file).string());
        if (c.messaggio == nullptr) {
            EXPECT_EQ(e.uscita, 0) << c.file << ": " << e.messaggi;
        } else {
            EXPECT_NE(e.uscita, 0) << c.file;
            EXPECT_NE(e.messaggi.find(c.messaggio), std::string::npos)
                << c.file << ": " << e.messaggi;
        }
    }
}

}  // namespace
}  // namespace kal::archivi
