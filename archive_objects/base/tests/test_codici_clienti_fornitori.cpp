// The customers' and suppliers' code converters against their tables: codes to values exactly,
// values back to codes, descriptions, and codes and values outside the tables.

#include <gtest/gtest.h>

#include "archive_objects/base/codici_clienti_fornitori.hpp"

namespace kal::archivi {
namespace {

TEST(CodiciClientiFornitori, DaCodiceAValoreEIndietro) {
    // Each row carries the pair of converters to try, so one loop covers six tables. The letters
    // have meaning only within a table: "F" is 2 as record type, 8 as sole trader code, 70 as sex
    // and 1 as nature.
    struct Caso {
        const char* tabella;
        int32_t (*daCodice)(std::string_view);
        std::string (*daValore)(int32_t);
        const char* codice;
        int32_t valore;
    };
    // The value converter of the record type also takes a flag. A default argument is not part of
    // a function pointer's type, so this captureless lambda supplies the one-argument form the
    // table needs.
    const auto tipo = [](int32_t v) { return fnValueTipoRecordCFFromEnum(v); };
    // The values are fixed numbers, not positions. Most tables use powers of two, up to 16 for
    // "S", while the sexes use the character codes of their letters: 77 for "M" and 70 for "F".
    const Caso casi[] = {
        {"tipo record", fnEnumTipoRecordCFFromValue, tipo, "C", 1},
        {"tipo record", fnEnumTipoRecordCFFromValue, tipo, "F", 2},
        {"ditta individuale", fnEnumDittaIndividualeFromValue, fnValueDittaIndividualeFromEnum, "N",
         1},
        {"ditta individuale", fnEnumDittaIndividualeFromValue, fnValueDittaIndividualeFromEnum, "D",
         2},
        {"ditta individuale", fnEnumDittaIndividualeFromValue, fnValueDittaIndividualeFromEnum, "E",
         4},
        {"ditta individuale", fnEnumDittaIndividualeFromValue, fnValueDittaIndividualeFromEnum, "F",
         8},
        {"ditta individuale", fnEnumDittaIndividualeFromValue, fnValueDittaIndividualeFromEnum, "S",
         16},
        {"sesso", fnEnumSessoFromValue, fnValueSessoFromEnum, "M", 77},
        {"sesso", fnEnumSessoFromValue, fnValueSessoFromEnum, "F", 70},
        {"residenza", fnEnumSoggettoResidenteFromValue, fnValueSoggettoResidenteFromEnum, "R", 1},
        {"residenza", fnEnumSoggettoResidenteFromValue, fnValueSoggettoResidenteFromEnum, "N", 2},
        {"residenza", fnEnumSoggettoResidenteFromValue, fnValueSoggettoResidenteFromEnum, "E", 4},
        {"tipo soggetto", fnEnumTipoSoggettoFromValue, fnValueTipoSoggettoFromEnum, "T", 1},
        {"tipo soggetto", fnEnumTipoSoggettoFromValue, fnValueTipoSoggettoFromEnum, "N", 2},
        {"natura", fnEnumNaturaCFFromValue, fnValueNaturaCFFromEnum, "F", 1},
        {"natura", fnEnumNaturaCFFromValue, fnValueNaturaCFFromEnum, "S", 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " " + c.codice);
        // Both directions are checked on the same row. Adding 32 to an ASCII capital gives its
        // small letter, "C" 67 becoming "c" 99, which must read as 0. Adding 1000 to a value takes
        // it outside every table here, so the converter must answer with empty text.
        EXPECT_EQ(c.daCodice(c.codice), c.valore);
        EXPECT_EQ(c.daValore(c.valore), c.codice);
        // Exact comparison: the lower-case letter, a blank around it, are not codes.
        EXPECT_EQ(c.daCodice(std::string(1, static_cast<char>(c.codice[0] + 32))), 0);
        EXPECT_EQ(c.daCodice(std::string(c.codice) + " "), 0);
        EXPECT_EQ(c.daValore(c.valore + 1000), "");
    }
    // The euro forms of the record type read back as customer and supplier.
    EXPECT_EQ(fnEnumTipoRecordCFFromValue("D"), 1);
    // Reading merges two letters into one value: "C" and "D" both give 1, "F" and "G" both give 2.
    // The way back cannot tell them apart, so the caller chooses with the flag: 1 gives "C" by
    // default and "D" with true.
    EXPECT_EQ(fnEnumTipoRecordCFFromValue("G"), 2);
    EXPECT_EQ(fnValueTipoRecordCFFromEnum(1, true), "D");
    EXPECT_EQ(fnValueTipoRecordCFFromEnum(2, true), "G");
    EXPECT_EQ(fnValueTipoRecordCFFromEnum(0), "");
}

TEST(CodiciClientiFornitori, Descrizioni) {
    EXPECT_EQ(fnDescrizioneCliFor(1), "Cliente");
    EXPECT_EQ(fnDescrizioneCliFor(2, true), "Fornitori");
    // The flags after the value are plural, lower case and upper case, in that order; with both
    // casing flags set, lower case wins.
    EXPECT_EQ(fnDescrizioneCliFor(2, true, true, true), "fornitori");
    EXPECT_EQ(fnDescrizioneCliFor(1, true, false, true), "CLIENTI");
    EXPECT_EQ(fnDescrizioneCliFor(0), "");
    // The value 3 is 1 plus 2, yet it is not read as a combination of the two: it has no
    // description and gives empty text.
    const std::pair<int32_t, const char*> ditta[] = {{1, "Persona giuridica"}, {2, "Dogana"},
                                                     {4, "Intracomunitario"},  {8, "Fittizio"},
                                                     {16, "Persona fisica"},   {3, ""}};
    for (const auto& [v, t] : ditta)
        EXPECT_EQ(fnDescrizioneDittaIndividuale(v), t) << v;
    EXPECT_EQ(fnDescrizioneSoggettoResidente(4, true, true), "Residente CEE");
    EXPECT_EQ(fnDescrizioneTipoSoggetto(2), "Non titolare partita IVA");
    EXPECT_EQ(fnDescrizioneNaturaCF(2), "Società");
    // The converters return 0 for an unknown code, so such a code ends up with an empty
    // description, not a wrong one.
    EXPECT_EQ(fnDescrizioneNaturaCF(0), "");
}

}  // namespace
}  // namespace kal::archivi
