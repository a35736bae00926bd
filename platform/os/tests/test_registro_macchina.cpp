// The machine's key store with typed values: what a read gives and which type it reports, what a
// write stores by the object's type, the recursive delete, and the failures with their numbers
// and texts.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/os/registro_macchina.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::os {
namespace {

class RegistroMacchina : public ::testing::Test {
  protected:
    void SetUp() override {
        cartella_ = std::filesystem::path(radice_.cartella()) / "registro";
        ::setenv("KAL_REGISTRO_MACCHINA", cartella_.c_str(), 1);
        r_.ClassKey = HKEY_LOCAL_MACHINE;
        r_.SectionKey = "SOFTWARE\\Prova";
    }
    void TearDown() override { ::unsetenv("KAL_REGISTRO_MACCHINA"); }
    // A value line written as another program would leave it in the store.
    void riga(const std::string& testo) {
        std::ofstream f(cartella_ / "HKEY_LOCAL_MACHINE.ini", std::ios::app);
        f << testo << "\n";
    }

    testing::RadiceTemporanea radice_;
    std::filesystem::path cartella_;
    cRegistry r_;
};

// Each type read back as the store holds it, and the type it reports.
TEST_F(RegistroMacchina, LaLetturaDaIlValoreEIlSuoTipo) {
    r_.CreateKey();
    riga(
        "Numero\x1f"
        "4=07000000");
    riga(
        "Ordine\x1f"
        "5=00000102");
    riga("Vuoto=");
    riga(
        "Dati\x1f"
        "3=0a0b0c");
    ::setenv("KAL_PROVA_CARTELLA", "/tmp/kal", 1);
    riga(
        "Percorso\x1f"
        "2=%KAL_PROVA_CARTELLA%\\x %IGNOTA%");
    struct Caso {
        const char* nome;
        ValoreRegistro atteso;
        std::int32_t tipo;
    } casi[] = {
        {"Numero", std::int32_t{7}, REG_DWORD},
        {"Ordine", std::int32_t{258}, REG_DWORD_BIG_ENDIAN},
        {"Vuoto", std::string(), REG_SZ},
        {"Dati", std::vector<std::uint8_t>{10, 11, 12}, REG_BINARY},
        {"Percorso", std::string("/tmp/kal\\x %IGNOTA%"), REG_EXPAND_SZ},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r_.ValueKey = c.nome;
        r_.ValueType = 0;
        EXPECT_EQ(r_.ValoreTipizzato(), c.atteso);
        EXPECT_EQ(r_.ValueType, c.tipo);
    }
    ::unsetenv("KAL_PROVA_CARTELLA");
    // A missing value gives the default and leaves the type as it was.
    r_.ValueKey = "Assente";
    r_.Default = "nessuno";
    r_.ValueType = REG_BINARY;
    EXPECT_EQ(r_.ValoreTipizzato(), ValoreRegistro(std::string("nessuno")));
    EXPECT_EQ(r_.ValueType, REG_BINARY);
    // The names of the values, without their types.
    std::vector<std::string> nomi;
    std::int32_t quanti = 0;
    r_.EnumerateValues(nomi, quanti);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Numero", "Ordine", "Vuoto", "Dati", "Percorso"}));
}

// What a write stores by the object's type: the "%" rule of texts, a 4-byte integer for types 4
// and 5, a byte list whole, and no write for an integer given as a text.
TEST_F(RegistroMacchina, LaScritturaSegueIlTipo) {
    struct Caso {
        const char* nome;
        std::int32_t tipo;
        ValoreRegistro valore;
        std::int32_t memorizzato;
        ValoreRegistro letto;
    } casi[] = {
        {"Temp", REG_SZ, std::string("%KAL_NON_IMPOSTATA%\\x"), REG_EXPAND_SZ,
         std::string("%KAL_NON_IMPOSTATA%\\x")},
        {"Cento", REG_EXPAND_SZ, std::string("100%"), REG_SZ, std::string("100%")},
        {"Doppio", REG_SZ, std::string("%%"), REG_SZ, std::string("%%")},
        {"Sette", REG_DWORD_BIG_ENDIAN, std::int32_t{7}, REG_DWORD, std::int32_t{7}},
        {"Byte", REG_BINARY, std::vector<std::uint8_t>{0, 255, 3}, REG_BINARY,
         std::vector<std::uint8_t>{0, 255, 3}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        r_.ValueKey = c.nome;
        r_.ValueType = c.tipo;
        r_.ImpostaValoreTipizzato(c.valore);
        r_.ValueType = 0;
        EXPECT_EQ(r_.ValoreTipizzato(), c.letto);
        EXPECT_EQ(r_.ValueType, c.memorizzato);
    }
    // An integer value given as a text is not written, and no error is raised.
    r_.ValueKey = "Testo";
    r_.ValueType = REG_DWORD;
    r_.ImpostaValoreTipizzato(std::string("12"));
    r_.Default = "assente";
    EXPECT_EQ(r_.Value(), "assente");
    // A text written over a typed value replaces it.
    r_.ValueKey = "Sette";
    r_.ImpostaValore("sette");
    EXPECT_EQ(r_.ValoreTipizzato(), ValoreRegistro(std::string("sette")));
    EXPECT_EQ(r_.ValueType, REG_SZ);
}

// The failures of a write: a type the store cannot write, a byte list expected, a value that
// cannot be stored; and the deletes.
TEST_F(RegistroMacchina, LeScrittureRifiutateEICancellamenti) {
    r_.ValueKey = "Nome";
    r_.ValueType = 0;
    try {
        r_.ImpostaValoreTipizzato(std::string("x"));
        ADD_FAILURE() << "type 0 written";
    } catch (const ErroreRegistro& e) {
        EXPECT_EQ(e.Numero(), ERRORE_SCRITTURA_REGISTRO);
        EXPECT_STREQ(e.what(),
                     "Failed to set registry value Key: '-2147483646',Section: "
                     "'SOFTWARE\\Prova',Key: 'Nome' to value: 'x'");
    }
    EXPECT_TRUE(r_.KeyExists()) << "the key is created before the type is looked at";
    r_.ValueType = REG_BINARY;
    try {
        r_.ImpostaValoreTipizzato(std::int32_t{3});
        ADD_FAILURE() << "an integer written as bytes";
    } catch (const ErroreRegistro& e) {
        EXPECT_EQ(e.Numero(), 26001);
        EXPECT_STREQ(e.what(), "");
    }
    // A key with subkeys goes only with them.
    cRegistry sotto = r_;
    sotto.SectionKey = "SOFTWARE\\Prova\\Sotto";
    sotto.CreateKey();
    EXPECT_THROW(r_.DeleteKey(), ErroreRegistro);
    EXPECT_TRUE(r_.DeleteKey(true));
    EXPECT_FALSE(r_.KeyExists());
    EXPECT_FALSE(sotto.KeyExists());
    try {
        r_.DeleteValue();
        ADD_FAILURE() << "a value deleted from a missing key";
    } catch (const ErroreRegistro& e) {
        EXPECT_STREQ(e.what(),
                     "Failed to open key '-2147483646',Section: 'SOFTWARE\\Prova' for delete "
                     "access");
    }
}

}  // namespace
}  // namespace kal::os
