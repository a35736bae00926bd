/*
 * Checks the small functions that sort DM10 codes, filing periods, CIG event types and pay items,
 * mostly through tables of cases set at the edges of each group. Nearly all of them answer from
 * the buffers they are given, which the helpers fill with spaces except for the fields under test.
 * The pay-item check at the end also reads an archive, so it builds a temporary root and watches
 * for messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/cig/periodo_da_aprile_2021.hpp"
#include "filing_engine/cig/tipi_evento_cig_contribuzione.hpp"
#include "filing_engine/posting/causale_cigfi.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using Famiglia = int (*)(const char*);

// One row per family: the function, the codes it must accept and those it must refuse. The code
// lists are walked four characters at a time, so a text whose length is not a multiple of four
// would carry the loop past its end. Holes inside a range belong in fuori too, as L304 and L305 do
// for the family from L300 to L308.
struct CasoFamiglia {
    const char* nome;
    Famiglia prova;
    const char* dentro;  // codes of 4 characters, one after the other
    const char* fuori;
};

// The limits of every family and the neighbours that must stay out.
const CasoFamiglia famiglie[] = {
    {"ANF_DL79", fnIsCodiceANF_DL79, "0036L035F111", "0035L036F110"},
    {"RiduzioneIVS", fnIsCodiceRiduzioneAliquotaIVSDipendente, "L024L025L026L094L097L100",
     "L023L027L093L101"},
    {"BonusArt31", fnIsCodiceBonusArt31_DL50_2022, "L031", "L030L032"},
    {"L033", fnIsCodiceL033, "L033", "L032L034"},
    {"RecuperoApprendisti", fnIsCodiceRecupero_CIG_CIGS_Apprendisti, "M026M027M032L027L028L029",
     "M028L030"},
    {"L029M051", fnIsCodiceListaL029M051, "L029L030M029M030M031M033M034M036M037M045M046M051",
     "M032M035M038M050L031"},
    {"M042M043", fnIsCodiceListaM042M043, "M042M043", "M041M044"},
    {"L062M047", fnIsCodiceListaL062M047, "L062L050L320L324L328M047", "L319L329L063M046"},
    {"L300L308", fnIsCodiceListaL300L308, "L300L301L302L303L306L307L308", "L304L305L309"},
    {"N966N980", fnIsCodiceN966_N980, "N966N973N980", "N965N981M970"},
    {"NoMappatura", fnIsCodiceDM_NoMappatura_SiQuadratura, "S116S119S121S123S126", "S115S120S127"},
};

TEST(FamiglieCodiciDM10, OgniFamigliaConIsuoiLimiti) {
    for (const CasoFamiglia& f : famiglie) {
        // The pointer moves through the text without cutting it: for "L042..." style lists the
        // function sees the code with the following ones still attached. A function that compared
        // the whole string would fail on each code but the last.
        for (const char* c = f.dentro; *c != '\0'; c += 4)
            EXPECT_EQ(f.prova(c), 1) << f.nome << " " << std::string(c, 4);
        for (const char* c = f.fuori; *c != '\0'; c += 4)
            EXPECT_EQ(f.prova(c), 0) << f.nome << " " << std::string(c, 4);
        // A null code is a valid question with the answer 0.
        EXPECT_EQ(f.prova(nullptr), 0) << f.nome;
    }
}

// Text after the fourth character does not count, but a space within the four does: "L03 " is not
// L033, and the gap in "N9 6" keeps it out of the range N966 to N980.
TEST(FamiglieCodiciDM10, CodiceConSpaziEConfrontatoSuQuattroCaratteri) {
    EXPECT_EQ(fnIsCodiceL033("L033 resto"), 1);
    EXPECT_EQ(fnIsCodiceL033("L03 "), 0);
    EXPECT_EQ(fnIsCodiceN966_N980("N9 6"), 0);
}

// The answer is 1 for an ordinary code and 0 for one that carries additional information, so a
// caller must not read 1 as membership. Close pairs fix the limits: L570 gives 0 and L571 gives 1,
// M075 gives 0 and M076 gives 1. Codes of two characters are padded with spaces to four.
TEST(FamiglieCodiciDM10, InformazioniAggiuntiveDellaQuadratura) {
    struct Caso {
        const char* codice;
        int ordinario;
    };
    const Caso casi[] = {
        {"35  ", 0}, {"L036", 0}, {"0036", 0}, {"S123", 0}, {"L095", 0}, {"L031", 0},
        {"L033", 0}, {"M032", 0}, {"L029", 0}, {"L570", 0}, {"M051", 0}, {"M044", 0},
        {"M075", 0}, {"RIOC", 0}, {"ELAM", 0}, {"M043", 0}, {"L325", 0}, {"L308", 0},
        {"S120", 1}, {"M010", 1}, {"L571", 1}, {"M076", 1}, {"N970", 1}, {"10  ", 1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnIsCodiceInformazioniAggiuntivePerQuadratura(c.codice), c.ordinario) << c.codice;
}

TEST(PeriodiDellaDenuncia, DaAprile2021) {
    struct Caso {
        int anno, mese, atteso;
    };
    // Year and month have to be compared together. December 2020 has a month after April but gives
    // 0, and January 2022 has a month before April but gives 1.
    const Caso casi[] = {{2021, 3, 0}, {2021, 4, 1}, {2020, 12, 0}, {2022, 1, 1}, {2022, 11, 1}};
    for (const Caso& c : casi) {
        std::string p(LUNGHEZZA_PARAMETRI, ' ');
        pds::setIntero(p.data(), pds::parametri::PAR_ANNO, c.anno);
        pds::setIntero(p.data(), pds::parametri::PAR_MESE, c.mese);
        EXPECT_EQ(fnIsDaAprile2021(p.data()), c.atteso) << c.mese << "/" << c.anno;
    }
}

// A CIG event record with its special type code and override code.
std::string evento(const char* tipo, const char* codice = "    ") {
    // Four spaces stand for no override code, which is what most cases want.
    std::string e(2048, ' ');
    pds::setTesto(e.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE, tipo);
    pds::setTesto(e.data(), pds::evcig::EC_CODICE_SOSTITUTIVO, codice);
    return e;
}

// The rate must be a readable decimal text, because the parsed result is used without a check.
std::string fondo(const char* tipo, const char* aliquota) {
    std::string f(2048, ' ');
    pds::setTesto(f.data(), pds::fonsol::FS_TIPO_FONDO, tipo);
    pds::setDec(f.data(), pds::fonsol::FS_ALIQUOTA, *core::Dec::daTesto(aliquota));
    return f;
}

TEST(TipiEventoCig, TipiSpecialiEContribuzione) {
    struct Caso {
        const char* tipo;
        int speciale, contribuzione;
    };
    // The pairs 55 and 56, 64 and 65, 79 and 80 mark where the special types begin and end. Type
    // 84 is special without belonging to the contribution group, although 83 and 86 on either side
    // do. A blank or half-filled type is in neither.
    const Caso casi[] = {{"55", 0, 0}, {"56", 1, 0}, {"64", 1, 0}, {"65", 0, 0}, {"79", 0, 0},
                         {"80", 1, 0}, {"82", 1, 1}, {"83", 1, 1}, {"84", 1, 0}, {"86", 1, 1},
                         {"87", 1, 1}, {"99", 1, 0}, {"  ", 0, 0}, {"8 ", 0, 0}};
    for (const Caso& c : casi) {
        const std::string e = evento(c.tipo);
        EXPECT_EQ(fnIsTipoEventoCigSpeciale(e.data()), c.speciale) << c.tipo;
        EXPECT_EQ(fnIsTipoContribuzione82_87(e.data()), c.contribuzione) << c.tipo;
    }
}

TEST(TipiEventoCig, CodiceSpecialeOTrattenuto) {
    struct Caso {
        const char* tipo;
        const char* sostituto;
        int esito;
        const char* codice;
        int trattenuto;
    };
    // An override code decides first: with M901 even type 55, not special by itself, gives 1, and
    // with L920 type 97 is not withheld. Without an override the types 96 and 99 are withheld, and
    // the code buffer is left alone.
    const Caso casi[] = {
        {"55", "    ", 0, "XXXX", 0}, {"55", "M901", 1, "M901", 0}, {"60", "    ", 1, "XXXX", 0},
        {"96", "    ", 1, "XXXX", 1}, {"99", "    ", 1, "XXXX", 1}, {"97", "L920", 1, "L920", 0},
    };
    for (const Caso& c : casi) {
        const std::string e = evento(c.tipo, c.sostituto);
        // Four characters and the terminator. The starting "XXXX" reveals whether the function
        // wrote a code at all.
        char codice[5] = "XXXX";
        int trattenuto = 0;
        EXPECT_EQ(fnCodiceEventoCigSpeciale(e.data(), codice, &trattenuto), c.esito) << c.tipo;
        EXPECT_EQ(std::string(codice), c.codice) << c.tipo;
        EXPECT_EQ(trattenuto, c.trattenuto) << c.tipo;
    }
}

TEST(TipiEventoCig, FondoTipo11AllAliquotaMinimaDichiaraI96E99) {
    struct Caso {
        const char* tipo;
        const char* aliquota;
        int trattenuto;
    };
    // At 0.45 a fund of type 11 frees 96 and 99 from withholding but not 97 and 98; at 0.46 all
    // four are withheld. Type 95 is special yet not withheld, which fixes the lower limit.
    const Caso casi[] = {{"96", "0.45", 0}, {"97", "0.45", 1}, {"98", "0.45", 1},
                         {"99", "0.45", 0}, {"96", "0.46", 1}, {"97", "0.46", 1},
                         {"98", "0.46", 1}, {"99", "0.46", 1}, {"95", "0.46", 0}};
    for (const Caso& c : casi) {
        const std::string e = evento(c.tipo);
        const std::string f = fondo("11", c.aliquota);
        int trattenuto = 0;
        // The code may be null when the caller wants just the withheld flag.
        EXPECT_EQ(fnCodiceEventoCigSpecialeFondo(e.data(), f.data(), nullptr, &trattenuto), 1);
        EXPECT_EQ(trattenuto, c.trattenuto) << c.tipo << " " << c.aliquota;
    }
    // The same rate on a fund of type 12 leaves type 96 withheld, so the exception needs both the
    // fund type and the rate.
    const std::string altro = fondo("12", "0.45");
    int trattenuto = 0;
    fnCodiceEventoCigSpecialeFondo(evento("96").data(), altro.data(), nullptr, &trattenuto);
    EXPECT_EQ(trattenuto, 1);
}

TEST(TipiEventoCig, SoloTipoIgnoraIlCodiceSenzaTipoSpeciale) {
    char codice[5] = "XXXX";
    // Here the type decides first: with type 55 the override M901 is ignored and the buffer stays
    // as it was, whereas fnCodiceEventoCigSpeciale accepts the same event and gives M901.
    EXPECT_EQ(fnCodiceEventoCigSpecialeSoloTipo(evento("55", "M901").data(), codice), 0);
    EXPECT_EQ(std::string(codice), "XXXX");
    EXPECT_EQ(fnCodiceEventoCigSpecialeSoloTipo(evento("90", "M901").data(), codice), 1);
    EXPECT_EQ(std::string(codice), "M901");
    // A special type is enough for a 1 even without an override code.
    EXPECT_EQ(fnCodiceEventoCigSpecialeSoloTipo(evento("97").data(), codice), 1);
}

// The pay item of an event row (2-byte code at 41) of one of the CIG holiday classes.
TEST(CausaleCIGFI, ClasseDellaCausaleDellEvento) {
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    // The folder has to exist under the temporary root before an archive is created in it.
    radice.cartellaDati("/usr/pag/base");
    auto riga = [](int causale) {
        std::string r(128, ' ');
        pds::setIntero(r.data(), pds::eventi::EV_CAUSALE, causale);
        return r;
    };
    // Without the pay-item table a code 0 answers without reading it.
    EXPECT_EQ(fnIsCausaleCIGFI(riga(0).data()), 0);
    kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
    struct Caso {
        int codice;
        const char* classe;
        int esito;
    };
    // Classes are compared as fields of six characters, hence the padding. CIGOR shares its first
    // three letters with CIGFI and must still give 0.
    const Caso casi[] = {{101, "CIGFI ", 1},
                         {102, "CGSFI ", 1},
                         {103, "CGDFI ", 1},
                         {104, "CIGOR ", 0},
                         {105, "      ", 0}};
    for (const Caso& c : casi) {
        std::string causa(2048, ' ');
        pds::setIntero(causa.data(), pds::causa::CA_CODICE, c.codice);
        pds::setTesto(causa.data(), pds::causa::CA_CLASSE, c.classe);
        // The pay item is added before it is asked for; each round looks up its own code among
        // those already written.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", causa), 0);
        EXPECT_EQ(fnIsCausaleCIGFI(riga(c.codice).data()), c.esito) << c.classe;
    }
    // A code missing from the table gives 0, and the empty message list shows that neither this
    // nor the earlier question without a table troubled the user.
    EXPECT_EQ(fnIsCausaleCIGFI(riga(999).data()), 0);
    EXPECT_TRUE(prompt.mostrati().empty());
}

}  // namespace
}  // namespace kal::filing
