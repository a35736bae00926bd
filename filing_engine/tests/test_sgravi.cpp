/*
 * Checks two relief routines on hand-built records: one works out a payslip's total rate, the
 * other picks the first supplementary relief key still in force. The rate test stores its code,
 * relief and contract tables as archives, then builds company, employee, payslip and qualification
 * buffers afresh for each row and compares the packed decimal that comes back. Rows differ from a
 * plain payslip in a few fields, so a changed result points to one rule. The key test uses no
 * archive, since that routine reads just the two buffers it is given. Numbers such as 315 or 1401
 * are byte offsets into those records.
 */
#include <gtest/gtest.h>

#include <string>

#include "filing_engine/posting/sgravi.hpp"
#include "filing_engine/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

// The length is passed explicitly because a packed field may contain zero bytes, which would cut
// short a string built from the pointer alone.
std::string decimale7(const char* valore) {
    char campo[7];
    core::Dec::daTesto(valore).value().salva(campo, 7);
    return {campo, 7};
}
std::string intero2(int valore) {
    char campo[2];
    core::salvaInt16(campo, static_cast<int16_t>(valore));
    return {campo, 2};
}

// Rates are kept as decimal text and packed with decimale7 when the records are built, so a row
// can be read and changed without knowing the binary form.
struct Caso {
    const char* nome;
    char genere;
    char flagSgravio;      // employee 666
    const char* propria;   // employee 705
    const char* aliquota;  // payslip 726
    int chiaveSgravio;     // employee 1401: 7 "49  ", 8 missing, 9 a code the table does not flag
    char tipo71;
    bool periodoQualifica;  // qualification 1943 and 1315 both set
    char tabellaAziendale;  // company 456
    char classe;            // employee 642
    char mezzoSgravio;      // payslip 1797
    int revisione;          // release 13.1.<revisione>
    const char* atteso;
};

class Sgravi : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        kal::testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        // Occurrence 2 gets a code but no flag. "Z999" is therefore present in the table and must
        // still be left out of the sum, which tests the flag and not mere presence.
        kal::testing::aggiungiRecord("/usr/pag/base/tabe",
                                     testing::CostruttoreRecord("tabe")
                                         .testo("TE_TIPO", "N")
                                         .intero("TE_NUMERO", 1)
                                         .testo("TE_CODICE_ESCLUSO", "C001", 0)
                                         .testo("TE_FLAG_ESCLUSO", "X", 0)
                                         .testo("TE_CODICE_ESCLUSO", "49  ", 1)
                                         .testo("TE_FLAG_ESCLUSO", "X", 1)
                                         .testo("TE_CODICE_ESCLUSO", "Z999", 2)
                                         .dati());
        // Keys 7 and 9 carry the same rate, 3, and differ in their code: "49  " is flagged in the
        // table above, "L999" does not appear there. Key 8 is left unstored for the missing-relief
        // row.
        kal::testing::aggiungiRecord("/usr/pag/base/sgravi", sgravio(7, "49  ", "3"));
        kal::testing::aggiungiRecord("/usr/pag/base/sgravi", sgravio(9, "L999", "3"));
        // Contract "01" and level "A" must match the employee built in the test. The two amounts
        // are what the company's own relief takes off the payslip's rate: with 4 on the payslip,
        // class '1' gives 4 - 1 = 3 and a total of 6.5, another class gives 4 - 0.5 = 3.5 and a
        // total of 7.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .byte(1547, decimale7("1"))
                                                                .byte(1554, decimale7("0.5"))
                                                                .dati());
    }

    static std::string sgravio(int chiave, const char* codice, const char* aliquota) {
        return testing::CostruttoreRecord("sgravi")
            .testo("SG_TIPO", "A")
            .intero("SG_CHIAVE", chiave)
            .testo("SG_CODICE", codice)
            .decimale("SG_ALIQUOTA", aliquota)
            .dati();
    }
};

// Expected totals are the qualification's 3.5 plus the relief: 3.5 + 4 from the payslip, 3.5 + 6
// when the employee has a rate of his own, 3.5 + 3 from the relief table for kind 'C'. Halving
// applies to the whole sum, 7.5 / 2 = 3.75, not to the relief alone.
TEST_F(Sgravi, AliquotaDellaBusta) {
    // The qualification's flagged codes give 2 + 1.5 = 3.5: "Z999" is not flagged, the second
    // further code is not a payslip rate.
    const Caso casi[] = {
        {"senza sgravio: codici della qualifica", 'B', ' ', "0", "4", 7, ' ', false, ' ', ' ', ' ',
         0, "3.5"},
        {"periodo della qualifica: nessun codice", 'B', ' ', "0", "4", 7, ' ', true, ' ', ' ', ' ',
         0, "0"},
        {"sgravio dalla busta", 'B', 'S', "0", "4", 7, ' ', false, ' ', ' ', ' ', 0, "7.5"},
        {"sgravio proprio del dipendente", 'B', 'S', "6", "4", 7, ' ', false, ' ', ' ', ' ', 0,
         "9.5"},
        {"qualifica 4: niente sgravio ne' dimezzamento", 'B', 'S', "0", "4", 7, '4', false, ' ',
         ' ', 'S', 2, "3.5"},
        {"qualifica 3 con riferimenti uguali", 'A', 'S', "0", "4", 7, '3', false, ' ', ' ', ' ', 0,
         "3.5"},
        {"busta C: aliquota della tabella sgravi", 'C', 'S', "0", "4", 7, '4', false, ' ', ' ', ' ',
         0, "6.5"},
        {"sgravio aziendale classe 1", 'B', 'S', "0", "4", 7, ' ', false, 'S', '1', ' ', 0, "6.5"},
        {"sgravio aziendale altra classe", 'B', 'S', "0", "4", 7, ' ', false, 'S', '2', ' ', 0,
         "7"},
        {"sgravio aziendale classe dell'azienda", 'B', 'S', "0", "4", 7, ' ', false, 'S', ' ', ' ',
         0, "6.5"},
        {"mezzo sgravio fino alla release 13012", 'B', 'S', "0", "4", 7, ' ', false, ' ', ' ', 'S',
         2, "3.75"},
        {"mezzo sgravio dalla release 13013: intero", 'B', 'S', "0", "4", 7, ' ', false, ' ', ' ',
         'S', 3, "7.5"},
        {"sgravio mancante", 'B', 'S', "0", "4", 8, ' ', false, ' ', ' ', ' ', 0, "3.5"},
        {"codice di sgravio non in tabella", 'B', 'S', "0", "4", 9, ' ', false, ' ', ' ', ' ', 0,
         "3.5"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Zero filling matters: the integers at 1943 and 1315 must read as zero unless the row
        // sets them, because with both set the qualification's codes no longer count and the total
        // drops to 0.
        std::string qualifica(2048, '\0');
        qualifica.replace(315, 8, "C001Z999");
        qualifica.replace(327, 4, "    ");
        qualifica.replace(323, 4, "    ");
        // The rates pair up with the codes at 315: 2 belongs to the flagged "C001" and 5 to
        // "Z999". Counting both would give 7 here instead of 2.
        qualifica.replace(363, 7, decimale7("2"));
        qualifica.replace(370, 7, decimale7("5"));
        qualifica.replace(1475, 8, "C001C001");
        qualifica.replace(1483, 8, "        ");
        // Both further codes are the flagged "C001", so the flag cannot tell them apart. The 'P'
        // in the first of these two bytes lets 1.5 through, and the blank in the second keeps 9
        // out.
        qualifica.replace(532, 2, "P ");
        qualifica.replace(1190, 7, decimale7("1.5"));
        qualifica.replace(1197, 7, decimale7("9"));
        qualifica[70] = ' ';
        qualifica[71] = c.tipo71;
        if (c.periodoQualifica) {
            qualifica.replace(1943, 2, intero2(3));
            qualifica.replace(1315, 2, intero2(4));
        }
        auto b = busta(2024, 5, 3, c.genere)
                     .byte(726, decimale7(c.aliquota))
                     .byte(1797, std::string(1, c.mezzoSgravio));
        // The release is written as three integers, so revision 2 gives 13.1.2, the last one that
        // halves, and revision 3 gives 13.1.3, the first that does not. Rows with 0 keep whatever
        // the payslip builder put there.
        if (c.revisione != 0)
            b.byte(1741, intero2(13)).byte(1743, intero2(1)).byte(1745, intero2(c.revisione));
        const std::string record = b.dati();
        const std::string dipendente = testing::CostruttoreRecord("dip")
                                           .testo("DIP_CONTRATTO", "01")
                                           .testo("DIP_LIVELLO", "A")
                                           .byte(666, std::string(1, c.flagSgravio))
                                           .byte(642, std::string(1, c.classe))
                                           .byte(705, decimale7(c.propria))
                                           .byte(1401, intero2(c.chiaveSgravio))
                                           .dati();
        std::string azienda(2048, ' ');
        azienda[456] = c.tabellaAziendale;
        // The company's class stands in for a blank class on the employee, so the row with ' '
        // ends at 6.5 like the one with '1'.
        azienda[457] = '1';
        const std::string p = parametri(2024, 3);
        char aliquota[7];
        sbCalcolaSgravi(p.data(), azienda.data(), dipendente.data(), nullptr, record.data(),
                        qualifica.data(), aliquota);
        EXPECT_EQ(core::Dec::carica(aliquota, 7), core::Dec::daTesto(c.atteso).value());
    }
}

// A key counts while its end date is not before the payslip's date, so an end on 31 March still
// holds and one on 30 March does not. Success is reported as -1, not 1.
TEST(SgraviSupplementari, PrimaChiaveNonScaduta) {
    // Key slots 0..4 at 442 with their end dates at 452; the payslip's date is 31 March 2024.
    struct CasoChiave {
        const char* nome;
        int chiavi[3];
        int32_t fini[3];
        int risultato;
        int chiave;
    } casi[] = {
        {"scaduta prima della busta ignorata",
         {5, 6, 0},
         {giorno(2024, 2, 28), giorno(2024, 4, 30), 0},
         -1,
         6},
        {"fine uguale alla data della busta", {5, 0, 0}, {giorno(2024, 3, 31), 0, 0}, -1, 5},
        {"tutte scadute", {5, 6, 0}, {giorno(2024, 2, 28), giorno(2024, 3, 30), 0}, 0, -7},
        {"posto vuoto saltato", {0, 8, 0}, {giorno(2025, 1, 1), giorno(2025, 1, 1), 0}, -1, 8},
    };
    const std::string record = testing::CostruttoreRecord("buste")
                                   .byte(1973,
                                         [] {
                                             char d[4];
                                             core::salvaInt32(d, giorno(2024, 3, 31));
                                             return std::string(d, 4);
                                         }())
                                   .dati();
    for (const auto& c : casi) {
        std::string supplementare(2048, '\0');
        for (int b = 0; b < 3; ++b) {
            // Five two-byte keys from 442 end exactly where the four-byte dates begin, at 452. The
            // loop fills three slots, and the zero filling leaves the last two empty.
            core::salvaInt16(supplementare.data() + 442 + 2 * b, static_cast<int16_t>(c.chiavi[b]));
            core::salvaInt32(supplementare.data() + 452 + 4 * b, c.fini[b]);
        }
        // The start value is one no slot contains, so the case with all keys expired can show that
        // the output is left untouched when 0 is returned.
        int chiave = -7;
        EXPECT_EQ(fnChiaveSgravioSupplementare(supplementare.data(), record.data(), &chiave),
                  c.risultato)
            << c.nome;
        EXPECT_EQ(chiave, c.chiave) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
