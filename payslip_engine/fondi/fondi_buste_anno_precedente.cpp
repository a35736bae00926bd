/*
 * Adds the taxable income and fund contributions of the twelve months of the year before a given
 * payslip to two totals owned by the caller. Each month gets its own Mese, passed as an untyped
 * pointer through the payslip walk and, nested in it, the reading of the bilateral-body rows, so
 * both callbacks must receive exactly that type. The visit records the taxable income first, then
 * the helpers add contributions and, in December, lower the base.
 */
#include "payslip_engine/fondi/fondi_buste_anno_precedente.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace en = pds::enbilbus;
namespace eb = pds::tabebi;
namespace ta = pds::tcoass;
namespace tb = pds::tabae;
namespace tq = pds::tabqu;
namespace bil = labor::bilaterali;
using core::Dec;

constexpr int DIMENSIONE_RECORD = 2048;
// One index serves both the sector table's fund slots and the payslip's amounts, so the two must
// stay aligned.
constexpr int FONDI_SETTORE = 8;
constexpr int CAUSALE_RECUPERO_FRINGE_BENEFIT = 10525;
constexpr int DICEMBRE = 12;
// The answers of the payslip walk: go on, or leave the payslip aside.
constexpr int PROSEGUI = 1;
constexpr int SCARTA = 3;

// The month's work amounts: the base payslip's taxable income, the additional payslips' and the
// contributions.
struct Mese {
    // Assigned by a payslip of kind B, whereas the other two amounts accumulate.
    Dec base;
    Dec aggiuntive;
    Dec contributi;
    // Must be set before the walk, because the request for bilateral-body rows takes the company
    // from here.
    int ditta = 0;
};

bool si(const char* record, const pds::Campo& campo, int i = 0) {
    return pds::lettera(record, campo, i) == 'S';
}

int fnRigaEnteAnnoPrecedente(char* riga, void* dati) {
    auto& m = *static_cast<Mese*>(dati);
    std::vector<char> ente(DIMENSIONE_RECORD, '\0');
    // A row whose body record cannot be read adds nothing, and the reading goes on with the next
    // row.
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(riga, en::EN_CODICE_ENTE), 0, 'E',
                                            "/usr/pag/base/tabebi", ente.data(), 1) < 1)
        return bil::VISITA_PROSEGUI;
    // Either flag admits the employer total, and both together still add it once. With an employer
    // total of 12.00 and a deducted amount of 5.00, the row gives 17.00 when flagged and 5.00
    // otherwise.
    if (si(ente.data(), eb::EB_AZIENDA_NEL_DEDOTTO) || si(ente.data(), eb::EB_AZIENDA_NEL_VERSATO))
        m.contributi += pds::dec(riga, en::EN_TOTALE_AZIENDA);
    m.contributi += pds::dec(riga, en::EN_DEDOTTO_IRPEF);
    return bil::VISITA_PROSEGUI;
}

void entiBilaterali(const char* busta, Mese& m) {
    bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(busta, m.ditta, 0);
    s.Busta = busta;
    bil::fnLetturaArchivioENBILBUS_W32(&s, fnRigaEnteAnnoPrecedente, &m);
}

void fondoAssistenza(const char* nc, Mese& m) {
    const int codice = pds::intero(nc, ab::AB_CHIAVE_TCOASS);
    if (codice == 0) return;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', "/usr/pag/base/tcoass", fondo.data(),
                                            1) < 1)
        return;
    if (si(fondo.data(), ta::TA_AZIENDA_NEL_VERSATO) ||
        si(fondo.data(), ta::TA_AZIENDA_NEL_DEDOTTO))
        m.contributi += pds::dec(nc, ab::AB_IMPONIBILE_ASSISTENZA);
    // Added whatever the two flags say, but only once the fund's record has been read.
    m.contributi += pds::dec(nc, ab::AB_ULTERIORE_ASSISTENZA);
}

// The managers' funds of the sector table, for a manager's qualification.
void fondiSettore(const char* busta, const char* altriDati, Mese& m) {
    std::vector<char> qualifica(DIMENSIONE_RECORD, '\0');
    // The date must be in the buffer before the read, which is handed this same buffer.
    pds::setData(qualifica.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 1, '2',
                                            "/usr/pag/base/tabqu", qualifica.data(), 0) != 1)
        return;
    const std::string_view categoria = pds::testo(qualifica.data(), tq::TQ_70);
    // The empty test comes first because it protects the access to the first character.
    if (categoria.empty() || categoria[0] != 'D') return;
    std::vector<char> settore(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_SETTORE), 0, 'B',
                                            "/usr/pag/base/tabae", settore.data(), 0) != 1)
        return;
    const char* s = settore.data();
    for (int i = 0; i < FONDI_SETTORE; ++i) {
        const std::string_view codice = pds::testo(s, tb::TB_B_DESCRIZIONE_RITENUTA, i);
        // The explicit length 2 puts the NUL character in the searched set along with the space,
        // so blank and zero-filled slots are both skipped. Later slots are still examined.
        if (codice.find_first_not_of(" \0", 0, 2) == std::string_view::npos) continue;
        m.contributi += pds::dec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, i);
        // The first amount counts for every filled slot, the second only when this test passes.
        // With 100.00 and 250.00, a slot flagged as paid gives 350.00, but 100.00 if it is also
        // marked as never deducted.
        if (!si(s, tb::TB_B_MAI_DEDOTTO, i) &&
            (si(s, tb::TB_B_AZIENDA_NEL_VERSATO, i) || si(s, tb::TB_B_AZIENDA_NEL_DEDOTTO, i)))
            m.contributi += pds::dec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, i);
    }
}

// December's fringe-benefit recovery items come off its base payslip's taxable income.
void recuperoFringeBenefit(const char* busta, Mese& m) {
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        // The first zero code ends the list, so items after a gap are not seen.
        if (codice == 0) break;
        // Each matching item is subtracted: a base of 2000.00 with items of 150.00 and 50.00
        // becomes 1800.00.
        if (codice == CAUSALE_RECUPERO_FRINGE_BENEFIT)
            m.base -= pds::dec(causali.data(), cb::CB_TARIFFA, i);
    }
}

int fnVisitaBustaAnnoPrecedente(char* busta, void* dati) {
    auto& m = *static_cast<Mese*>(dati);
    const Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    if (pds::lettera(busta, bu::BU_GENERE) == 'B')
        m.base = imponibile;
    else
        m.aggiuntive += imponibile;
    std::vector<char> nc(DIMENSIONE_RECORD, '\0');
    std::vector<char> altriDati(DIMENSIONE_RECORD, '\0');
    // Both companion records are needed before any contribution is added, so a failed read leaves
    // the month's contributions as they were. The taxable income has already been recorded by
    // then.
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 1) != 0 ||
        labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), 1, 0) != 0)
        return SCARTA;
    entiBilaterali(busta, m);
    fondoAssistenza(nc.data(), m);
    fondiSettore(busta, altriDati.data(), m);
    // Has to follow the assignment of the base above, which would otherwise overwrite the
    // subtraction.
    if (pds::intero(busta, bu::BU_MESE) == DICEMBRE) recuperoFringeBenefit(busta, m);
    return PROSEGUI;
}

}  // namespace

void sbTotaleFondiBusteAnnoPrecedente(const char* busta, char* imponibile, char* contributi,
                                      const char* ditta) {
    const int anno = pds::intero(busta, bu::BU_ANNO) - 1;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // The totals start from the caller's values, so both buffers must hold valid 7-byte decimals
    // on entry. An initial 1000.00 and a year of 24000.00 give 25000.00.
    Dec totaleImponibile = Dec::carica(imponibile, 7);
    Dec totaleContributi = Dec::carica(contributi, 7);
    for (int mese = 1; mese <= DICEMBRE; ++mese) {
        // Created anew on each pass, since a shared one would add earlier months' contributions
        // again. A month in which no payslip is visited adds zero.
        Mese m;
        m.ditta = pds::intero(ditta, pds::ditte::DT_DITTA);
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, dipendente, "AB", 0, mese, ' ', 0, 0, fnVisitaBustaAnnoPrecedente, &m);
        totaleImponibile += m.base + m.aggiuntive;
        totaleContributi += m.contributi;
    }
    // The caller's buffers change only here, after all twelve months.
    totaleImponibile.salva(imponibile, 7);
    totaleContributi.salva(contributi, 7);
}

}  // namespace kal::payslip
