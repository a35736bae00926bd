/*
 * Works out the relief due on one payslip and posts it as a reduction item with its base and
 * percentage. Flags of the company and the employee and the payslip's qualification are tested
 * first; the employee's relief key then leads to the relief record, whose code decides the later
 * cases. The percentage comes from the employee, the relief record or the payslip, less the
 * company's own relief. In the main function an unmet condition or a failed read returns before
 * anything is posted.
 */
#include "filing_engine/posting/sgravio_posizione.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/company/incentivo_dichiarato.hpp"
#include "filing_engine/company/posta_voce_codice.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace sg = pds::sgravi;
using campi::decimale;
using campi::intero;
using core::Dec;

// Bytes of a stored decimal; the buffers given to Dec::carica and Dec::salva must have this
// length.
constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_SGRAVI = 65;
constexpr int CODICE_TABELLA_CONTRATTI = '1';

// Company record: reliefs declared in the company declaration; the company relief table in use
// and the default relief class.
constexpr int DT_SGRAVI_DENUNCIA = 409;
constexpr int DT_TABELLA_SGRAVI_CONTRATTO = 456;
constexpr int DT_CLASSE_SGRAVIO = 457;
constexpr int TC_SGRAVIO_CLASSE_1 = 1547;
constexpr int TC_SGRAVIO_ALTRE_CLASSI = 1554;

// Employee record.
constexpr int DIP_FLAG_SGRAVIO = 666;
// '1' selects the first class, a blank falls back on the company's default at 457, and another
// value means the other classes whatever the company's default is.
constexpr int DIP_CLASSE_SGRAVIO = 642;
constexpr int DIP_ALIQUOTA_SGRAVIO = 705;
constexpr int DIP_CHIAVE_SGRAVIO = 1401;

// Payslip: the relief bases (kinds 'C', 'I', 'L' and the others), the base of code "45  " and
// the relief rate of the kinds other than 'C', 'I', 'L'.
constexpr int BU_BASE_SGRAVIO_CIL = 507;
constexpr int BU_BASE_SGRAVIO = 670;
constexpr int BU_BASE_CODICE_45 = 190;
constexpr int BU_ALIQUOTA_SGRAVIO = 726;

bool isGenereAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool isGenereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// The company's own relief for the employee's contract and level, taken off the codes that its
// contract table covers.
Dec sgravioAziendale(const char* recordAzienda, const char* dipendente, std::string_view codice) {
    // Each unmet condition in this function yields zero, so the caller can subtract the result
    // without testing it.
    if (codice != "49  " && codice != "L390" && codice != "L410" && codice != "L370") return Dec{};
    if (recordAzienda[DT_TABELLA_SGRAVI_CONTRATTO] != 'S') return Dec{};
    // One buffer takes the key in and the record out. The contract fills positions 1 and 2, the
    // level position 3, and the rest stays blank: contract "12" with level "4" starts the buffer
    // with " 124".
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    std::memcpy(contratto.data() + 1, dipendente + pds::dip::DIP_CONTRATTO.offset, 2);
    contratto[3] = dipendente[pds::dip::DIP_LIVELLO.offset];
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return Dec{};
    const char classe = dipendente[DIP_CLASSE_SGRAVIO];
    const bool primaClasse =
        classe == '1' || (classe == ' ' && recordAzienda[DT_CLASSE_SGRAVIO] == '1');
    return decimale(contratto.data(), primaClasse ? TC_SGRAVIO_CLASSE_1 : TC_SGRAVIO_ALTRE_CLASSI);
}

}  // namespace

void sbPostaSgravioPosizione(const char* parametri, const char* mtele, const char* recordAzienda,
                             const char* dipendente, const char* datiDipendente, const char* busta,
                             const char* qualifica, const char* /*aliquotaApplicata*/) {
    if (parametri == nullptr || mtele == nullptr || recordAzienda == nullptr ||
        dipendente == nullptr || busta == nullptr || qualifica == nullptr)
        return;
    if (recordAzienda[DT_SGRAVI_DENUNCIA] != 'S' || dipendente[DIP_FLAG_SGRAVIO] != 'S') return;
    const char genere = busta[bu::BU_GENERE.offset];
    const char tipoContribuzione = qualifica[QU_TIPO_CONTRIBUZIONE];
    const char tipoFondo = qualifica[QU_TIPO_FONDO];
    // With fund type '3' the payslip is excluded only when the two reference amounts are equal:
    // 1000 and 800 let the posting go on. Kinds other than 'A' and 'B' skip these tests.
    if (isGenereAB(genere)) {
        // A qualification whose contributions the relief does not touch.
        char primo[LD], secondo[LD];
        sbImportiRiferimentoTFR(parametri, recordAzienda, datiDipendente, busta, qualifica, primo,
                                secondo);
        if ((tipoFondo == '3' && Dec::carica(primo, LD) == Dec::carica(secondo, LD)) ||
            tipoContribuzione == 'A' || tipoFondo == '4')
            return;
    }

    std::vector<char> sgravio(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(intero(dipendente, DIP_CHIAVE_SGRAVIO), 0,
                                            CODICE_TABELLA_SGRAVI, "/usr/pag/base/sgravi",
                                            sgravio.data(), 1) != 1)
        return;
    const char* codice = sgravio.data() + sg::SG_CODICE.offset;
    // This is a view into the relief record's buffer, not a copy, so the buffer must stay
    // unchanged until the code has been posted.
    const std::string_view c(codice, 4);
    // The employee's own rate wins; zero means that none is set and the rate is taken from the
    // relief record or the payslip. The company's relief comes off only after this choice: an
    // employee rate of 10 with a company relief of 4 gives 6.
    Dec aliquota = decimale(dipendente, DIP_ALIQUOTA_SGRAVIO);
    if (aliquota.zero())
        aliquota = isGenereCIL(genere) ? decimale(sgravio.data(), sg::SG_ALIQUOTA.offset)
                                       : decimale(busta, BU_ALIQUOTA_SGRAVIO);
    aliquota -= sgravioAziendale(recordAzienda, dipendente, c);

    Dec base = decimale(busta, isGenereCIL(genere) ? BU_BASE_SGRAVIO_CIL : BU_BASE_SGRAVIO);
    // The ordinary base is tested for all codes, so "45  " needs it too, although it goes on to
    // post a different base.
    if (base.zero()) return;
    if (fnTotaleVociTeleRVPerCodice(parametri, mtele + pds::mtele::MT_LAVORATORE.offset, -1,
                                    datiDipendente, codice) == 1)
        return;

    // Only the last branch below rejects a zero rate. "L206" is posted even with a zero
    // percentage, and "45  " replaces the computed rate with 100.
    Dec percentuale = aliquota;
    if (c == "L206") {
        if (tipoFondo == '3' || tipoFondo == '5' || tipoFondo == '4' || tipoContribuzione == 'A')
            return;
    } else if (c == "45  ") {
        // Fund type '3' excludes the payslip here without comparing the reference amounts, which
        // is stricter than the earlier test.
        if (tipoFondo == '3' || tipoFondo == '4' || tipoContribuzione == 'A' || genere != 'B' ||
            intero(busta, bu::BU_NUMERO.offset) != 0)
            return;
        percentuale = Dec::daIntero(100);
        base = decimale(busta, BU_BASE_CODICE_45);
    } else if (aliquota.zero()) {
        return;
    }
    char importo[LD], valore[LD];
    base.salva(importo, LD);
    percentuale.salva(valore, LD);
    fnPostaVoceRiduzioneTemporanea(parametri, mtele, datiDipendente, qualifica, importo, valore,
                                   codice);
}

}  // namespace kal::filing
