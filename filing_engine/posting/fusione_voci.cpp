/*
 * Merges one DM10 posting into the archive record of its section, driven by a constant table of
 * rules. A rule names the field that receives the code, the steps that add or assign values, up to
 * two special treatments and the worker indicator to raise. The merge works on a copy of the
 * posting, first clearing the quantities that the code does not carry, then finds the rule and
 * applies it to the caller's record. Sections whose amounts go into repeated slots have
 * accumulators of their own, which can refuse the posting when no slot fits. The worker indicators
 * are shared state that the merge only raises.
 */
#include "filing_engine/posting/fusione_voci.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/periodo_precedente.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sezione_125.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using D = DatoVoce;
using F = FormaCampo;
using S = FusioneSpeciale;
namespace cig = pds::tele_cig;
namespace da = pds::tele_da;
namespace rv = pds::tele_rv;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;
namespace ts = pds::tele_s;

// A step that adds the posting's value to the field; its form follows the field's kind.
constexpr PassoFusione piu(const pds::Campo& campo, DatoVoce dato, int ripetizione = 0) {
    // Keeps the address of the descriptor, so `campo` must outlive the table. Anything that is not
    // an integer field is summed as a decimal, which makes this helper unfit for character fields.
    return {OperazioneFusione::Somma, &campo, dato,
            campo.tipo == pds::TipoCampo::Intero ? F::Intero : F::Decimale, ripetizione};
}
// A step that writes the posting's characters (as many as the field holds) or its integer.
constexpr PassoFusione uguale(const pds::Campo& campo, DatoVoce dato) {
    // A field that is not an integer gets a raw byte copy, even if it is a decimal one, so the
    // source must already have the field's form.
    return {OperazioneFusione::Assegna, &campo, dato,
            campo.tipo == pds::TipoCampo::Intero ? F::Intero : F::Caratteri, 0};
}

// A null `codice` means that the section has no code field to write, and an `indicatore` of -1
// that no worker indicator is raised. Fewer than seven steps may be given; the remaining ones must
// stay at a default that applicaPasso passes over.
constexpr RegolaSezione R(int sezione, const pds::Campo* codice, int indicatore,
                          std::array<PassoFusione, 7> passi, S speciale = S::Nessuna,
                          S speciale2 = S::Nessuna) {
    return {sezione, codice, nullptr, indicatore, passi, speciale, speciale2};
}
// The merge does not write the text field on its own account. A section that must store the text
// lists it as an assign step too, as 9001, 9002 and 9003 do.
constexpr RegolaSezione RT(int sezione, const pds::Campo& testo, int indicatore,
                           std::array<PassoFusione, 7> passi, S speciale = S::Nessuna) {
    return {sezione, nullptr, &testo, indicatore, passi, speciale, S::Nessuna};
}
// The CIG authorisations: matched on the code and the authorisation number.
constexpr RegolaSezione RCC(int sezione) {
    // One rule body for sections 16, 19, 22 and 24, which differ only in number. The authorisation
    // data is assigned, so the latest posting's values stand, while the amount accumulates.
    return {sezione,
            &da::DA_CC_CODICE,
            &da::DA_CC_139,
            -1,
            {uguale(da::DA_CC_139, D::Testo),
             uguale(da::DA_CC_DATA_AUTORIZZAZIONE, D::ValoreRiferimento),
             uguale(da::DA_CC_230, D::Riferimento), uguale(da::TDACIGTIP, D::Qualificatore),
             piu(da::TDACIGIMP, D::Importo)},
            S::Nessuna,
            S::Nessuna};
}

// Section 201 of the second pass is kept under its own number in the table.
constexpr int SEZIONE_201_PASSO_2 = -201;

// clang-format off
constexpr RegolaSezione regole[] = {
    // tele_da
    R(1, &da::DA_CODICE_IS, -1, {piu(da::DA_LAVORATORI_IS, D::NumeroLavoratori)}),
    R(2, &da::TDAFONINTCOD, -1, {uguale(da::DA_SEGNO_SEZIONE, D::Qualificatore),
                                 piu(da::TDAFONINTDIP, D::NumeroLavoratori)}),
    R(3, &da::TDAFONINTCOD, -1, {uguale(da::DA_SEGNO_SEZIONE, D::Qualificatore),
                                 piu(da::TDAFONINTDIP, D::NumeroLavoratori)}),
    R(4, &da::DA_CODICE_VT, -1, {piu(da::DA_IMPORTO_VT, D::Importo)}),
    R(5, &da::DA_CODICE_RT, -1, {piu(da::DA_IMPORTO_RT, D::Importo)}),
    R(201, &da::DA_CODICE_RT, -1, {piu(da::DA_IMPORTO_RT, D::Importo)}),
    R(6, &da::DA_CODICE_QV, -1, {piu(da::DA_IMPORTO_QV, D::Importo),
                                 uguale(da::DA_QV_246, D::Qualificatore)}),
    R(13, &da::DA_CODICE_QV, -1, {piu(da::DA_IMPORTO_QV, D::Importo),
                                  uguale(da::DA_QV_246, D::Qualificatore)}),
    R(7, &da::DA_CODICE_BV, -1, {piu(da::DA_IMPORTO_BV, D::Importo)}),
    R(8, &da::DA_CODICE_BR, -1, {piu(da::DA_IMPORTO_BR, D::Importo)}),
    R(9, &da::DA_CODICE_AD, -1, {piu(da::DA_GIORNI_AD, D::Giorni), piu(da::DA_ORE_AD, D::OreCentesimi),
                                 piu(da::DA_NUMERO_AD, D::NumeroLavoratori),
                                 piu(da::DA_BASE_AD, D::Imponibile), piu(da::DA_IMPORTO_AD, D::Importo)}),
    R(10, &da::DA_CODICE_AC, -1, {piu(da::DA_IMPORTO_AC, D::Importo)}),
    R(11, &da::DA_CODICE_RS, -1, {piu(da::DA_IMPORTO_RS, D::Importo)}),
    RCC(16),
    RCC(19),
    RCC(22),
    RCC(24),
    // tele_cig
    R(15, &cig::CIG_CODICE_AD, -1, {piu(cig::CIG_IMPORTO_AD, D::Importo)}),
    R(18, &cig::CIG_CODICE_AD, -1, {piu(cig::CIG_IMPORTO_AD, D::Importo)}),
    R(21, &cig::CIG_CODICE_AD, -1, {piu(cig::CIG_IMPORTO_AD, D::Importo)}),
    R(17, &cig::CIG_CODICE_AC, -1, {piu(cig::CIG_IMPORTO_AC, D::Importo)}),
    R(20, &cig::CIG_CODICE_AC, -1, {piu(cig::CIG_IMPORTO_AC, D::Importo)}),
    R(23, &cig::CIG_CODICE_AC, -1, {piu(cig::CIG_IMPORTO_AC, D::Importo)}),
    R(25, &cig::CIG_CODICE_AC, -1, {piu(cig::CIG_IMPORTO_AC, D::Importo)}),
    // tele_r: matched on the key alone
    R(101, nullptr, -1, {uguale(tr::TR_CODICE_RETRIBUZIONE, D::Codice)}),
    R(103, nullptr, 41, {piu(tr::TR_IMPONIBILE_103, D::Imponibile), piu(tr::TR_IMPORTO_103, D::Importo)}),
    R(104, nullptr, 41, {piu(tr::TR_IMPORTO_104, D::Importo)}),
    R(105, nullptr, 41, {piu(tr::TR_IMPORTO_105, D::Importo)}),
    R(106, nullptr, 41, {piu(tr::TR_IMPONIBILE_106, D::Imponibile), piu(tr::TR_IMPORTO_106, D::Importo)}),
    R(110, nullptr, 42, {piu(tr::TR_IMPORTO_110, D::Importo)}),
    R(111, nullptr, 42, {piu(tr::TR_IMPORTO_111, D::Importo)}),
    R(112, nullptr, 42, {piu(tr::TR_IMPORTO_112, D::Importo)}),
    R(122, nullptr, 45, {piu(tr::TR_IMPORTO_122, D::Importo)}),
    R(129, nullptr, 46, {}, S::GruppoD),
    R(130, nullptr, 45, {piu(tr::TR_IMPORTO_130, D::Importo)}),
    // The text holds the record's second progressive.
    RT(131, tr::TR_PROGRESSIVO_2, 43, {piu(tr::TR_IMPORTO_131, D::Importo)}),
    R(132, nullptr, 44, {piu(tr::TR_IMPORTO_132, D::Importo)}),
    R(133, nullptr, 44, {piu(tr::TR_IMPORTO_133, D::Importo)}),
    R(134, nullptr, 42, {piu(tr::TR_IMPORTO_MALATTIA, D::Importo)}),
    R(135, nullptr, 42, {piu(tr::TR_IMPORTO_135, D::Importo)}),
    R(136, nullptr, 42, {piu(tr::TR_IMPORTO_136, D::Importo)}),
    R(137, nullptr, 46, {piu(tr::TR_IMPORTO_137, D::Importo)}, S::GruppoH),
    R(138, nullptr, 46, {piu(tr::TR_IMPORTO_138, D::Importo)}, S::GruppoH),
    R(142, nullptr, 43, {piu(tr::TR_IMPONIBILE_142, D::Imponibile), piu(tr::TR_IMPORTO_142, D::Importo)}),
    R(144, nullptr, 3, {piu(tr::TR_IMPORTO_144, D::Importo)}),
    R(150, nullptr, 47, {piu(tr::TR_949, D::Importo)}),
    // tele_p
    R(102, nullptr, 7, {piu(tp::TP_IMPONIBILE_102, D::Imponibile), piu(tp::TP_IMPORTO_102, D::Importo)}),
    R(126, nullptr, -1, {piu(tp::TP_COMPENSAZIONE_1, D::Importo)}),
    R(139, nullptr, 49, {piu(tp::TP_IMPONIBILE, D::Imponibile), piu(tp::TP_CONTRIBUTO, D::Importo)}),
    R(125, nullptr, -1, {}, S::Slot125),
    R(143, nullptr, 6, {}, S::Slot143),
    // 145, 147, 149: the three groups of the entertainment worker.
    R(145, nullptr, 49, {piu(tp::TP_IMPONIBILE_SPETTACOLO, D::Imponibile, 0),
                         piu(tp::TP_CONTRIBUTO_2, D::Importo)}),
    R(146, nullptr, 49, {piu(tp::TP_IMPORTO_146, D::Importo)}),
    R(147, nullptr, 49, {piu(tp::TP_IMPONIBILE_SPETTACOLO, D::Imponibile, 1),
                         piu(tp::TP_CONTRIBUTO_3, D::Importo)}),
    R(148, nullptr, 49, {piu(tp::TP_IMPORTO_148, D::Importo)}),
    R(149, nullptr, 49, {piu(tp::TP_IMPONIBILE_SPETTACOLO, D::Imponibile, 2),
                         piu(tp::TP_CONTRIBUTO_4, D::Importo)}),
    R(151, nullptr, 33, {piu(tp::TP_961, D::Imponibile), piu(tp::TP_968, D::Importo)}),
    R(9004, nullptr, 35, {piu(tp::TP_IMPORTO_9004, D::Importo)}),
    R(9005, nullptr, -1, {}),
    R(9006, nullptr, -1, {}),
    R(SEZIONE_201_PASSO_2, nullptr, -1, {piu(tp::TP_IMPORTO_201, D::Importo)}),
    // tele_rv
    RT(12, rv::RV_DENOMINAZIONE, -1, {piu(rv::RV_278, D::Imponibile), piu(rv::RV_285, D::Importo)},
       S::PeriodoPrecedente),
    R(107, &rv::RV_CODICE_D, 42, {piu(rv::RV_IMPORTO_D, D::Importo)}),
    R(108, &rv::RV_CODICE_E, 42, {piu(rv::RV_IMPORTO_E, D::Importo)}),
    R(109, &rv::RV_CODICE_F, 42, {piu(rv::RV_IMPORTO_F, D::Importo)}),
    R(113, &rv::RV_CODICE_G, 42, {piu(rv::RV_IMPORTO_G, D::Importo)}),
    R(114, &rv::RV_CODICE_H, 43, {piu(rv::RV_IMPORTO_H, D::Importo)}),
    R(115, &rv::RV_CODICE_I, 43, {piu(rv::RV_IMPORTO_I, D::Importo)}),
    R(116, &rv::RV_CODICE_P, 44, {piu(rv::RV_IMPORTO_P, D::Importo)}),
    R(117, &rv::RV_CODICE_Q, 44, {piu(rv::RV_IMPORTO_Q, D::Importo)}),
    R(118, &rv::RV_CODICE_S, 44, {piu(rv::RV_IMPORTO_S, D::Importo)}),
    R(119, &rv::RV_CODICE_T, 44, {piu(rv::RV_IMPORTO_T, D::Importo)}),
    R(120, &rv::RV_CODICE_J, 44, {piu(rv::RV_IMPORTO_J, D::OreCentesimi),
                                  piu(rv::RV_IMPORTO_J_2, D::Imponibile)}),
    R(121, &rv::RV_CODICE_L, 45, {piu(rv::RV_IMPORTO_L, D::Importo)}),
    R(123, &rv::RV_CODICE_N, 47, {piu(rv::RV_GIORNI_N, D::Giorni), piu(rv::RV_ORE_N, D::OreCentesimi),
                                  piu(rv::RV_IMPONIBILE_N, D::Imponibile),
                                  piu(rv::RV_IMPORTO_N, D::Importo),
                                  uguale(rv::RV_QUALIFICATORE_N, D::Qualificatore),
                                  uguale(rv::RV_CONTEGGIO_N, D::Conteggio)}),
    R(124, &rv::RV_CODICE_O, 47, {piu(rv::RV_IMPORTO_O, D::Importo)}),
    R(10124, &rv::RV_CODICE_O, -1, {piu(rv::RV_IMPORTO_O, D::Importo)}, S::Temporaneo),
    R(140, &rv::RV_CODICE_V, 51, {}, S::Incentivo),
    R(10140, &rv::RV_CODICE_V, -1, {}, S::Incentivo, S::Temporaneo),
    RT(9001, rv::RV_TESTO_R, 44, {uguale(rv::RV_TESTO_R, D::Testo),
                                  uguale(rv::RV_VALORE_RIFERIMENTO_R, D::ValoreRiferimento),
                                  piu(rv::RV_IMPORTO_RIFERIMENTO_R, D::ImportoRiferimentoCentesimi)}),
    RT(9002, rv::RV_TESTO_U, 44, {uguale(rv::RV_TESTO_U, D::Testo),
                                  uguale(rv::RV_VALORE_RIFERIMENTO_U, D::ValoreRiferimento),
                                  piu(rv::RV_IMPORTO_RIFERIMENTO_U, D::ImportoRiferimentoCentesimi)}),
    // tele_s
    R(127, &ts::TS_CODICE_F, -1, {piu(ts::TS_IMPORTO_F, D::Importo)}),
    R(128, &ts::TS_CODICE_G, -1, {piu(ts::TS_IMPORTO_G, D::Importo)}),
    RT(9003, ts::TS_CODICE_H, 52, {uguale(ts::TS_CODICE_H, D::Testo), piu(ts::TS_IMPONIBILE_H, D::Imponibile),
                                   piu(ts::TS_IMPORTO_H, D::Importo),
                                   piu(ts::TS_AGGIUNTIVO_H, D::ImportoAggiuntivo),
                                   piu(ts::TSCBIMP, D::ImportoRiferimentoUnita),
                                   uguale(ts::TSCBMESE, D::Valore2), uguale(ts::TSCBANNO, D::Valore1)},
       S::Valori9003),
};
// clang-format on

core::Dec dec(const char* campo) {
    // Loads a decimal from the posting itself; record fields go through their descriptors instead.
    return core::Dec::carica(campo, LUNGHEZZA_DECIMALE_VOCE);
}
bool flag(const VoceDM10* voce, const pds::Campo& campo) {
    // The flags come from the code's table record, so they mean something only for a posting whose
    // code has one.
    return pds::inizia(voce->RecordCodice, campo, "X");
}

core::Dec valoreDecimale(const VoceDM10* voce, DatoVoce dato) {
    const core::Dec cento = core::Dec::daIntero(100);
    switch (dato) {
        case D::Importo:
            return dec(voce->Importo);
        case D::Imponibile:
            return dec(voce->Imponibile);
        case D::ImportoAggiuntivo:
            return dec(voce->ImportoAggiuntivo);
        case D::OreCentesimi:
            // Hours are merged in hundredths: 7.5 hours add 750 to the field.
            return dec(voce->Ore) * cento;
        case D::ImportoRiferimentoCentesimi:
            return dec(voce->ImportoRiferimento) * cento;
        default:
            // Serves the reference amount in units, without the factor of 100 used above. A new
            // decimal datum without a case of its own would also end here and merge the reference
            // amount.
            return dec(voce->ImportoRiferimento);
    }
}

int valoreIntero(const VoceDM10* voce, DatoVoce dato) {
    switch (dato) {
        case D::Giorni:
            return voce->Giorni;
        case D::NumeroLavoratori:
            return voce->NumeroLavoratori;
        case D::Conteggio:
            return voce->Conteggio;
        case D::Valore1:
            return voce->Valore1;
        case D::Valore2:
            return voce->Valore2;
        default:
            // An integer step with a datum not listed above adds nothing, or writes 0 when it
            // assigns.
            return 0;
    }
}

const char* caratteri(const VoceDM10* voce, DatoVoce dato) {
    switch (dato) {
        case D::Qualificatore:
            // Points at a single character, so a field assigned from it must be one byte long; a
            // longer field would also copy the bytes that follow in the posting.
            return &voce->Qualificatore;
        case D::Testo:
            return voce->Testo;
        case D::ValoreRiferimento:
            return voce->ValoreRiferimento;
        case D::Riferimento:
            return voce->Riferimento;
        default:
            // Any other datum yields the code, as the D::Codice step of section 101 needs.
            return voce->Codice;
    }
}

void applicaPasso(const VoceDM10* voce, const PassoFusione& p, char* r) {
    // Must come before the descriptor is dereferenced, because an unused step of a rule need not
    // name a field.
    if (p.operazione == OperazioneFusione::Nessuna) return;
    const pds::Campo& campo = *p.campo;
    const bool somma = p.operazione == OperazioneFusione::Somma;
    switch (p.forma) {
        case F::Decimale:
            // A sum starts from the record's value: a field of 100.00 and a posting of 25.50 give
            // 125.50. An assignment would start from zero, but the `uguale` helper does not
            // produce the decimal form.
            pds::setDec(r, campo,
                        (somma ? pds::dec(r, campo, p.ripetizione) : core::Dec()) +
                            valoreDecimale(voce, p.dato),
                        p.ripetizione);
            break;
        case F::Intero:
            // `ripetizione` picks the occurrence of a repeated field, so it must be the same for
            // the read and the write.
            pds::setIntero(
                r, campo,
                (somma ? pds::intero(r, campo, p.ripetizione) : 0) + valoreIntero(voce, p.dato),
                p.ripetizione);
            break;
        case F::Caratteri:
            // The length is the record field's, not the source's. The posting's text must be at
            // least that long, and no terminator is written.
            std::memcpy(pds::posto(r, campo, p.ripetizione), caratteri(voce, p.dato),
                        campo.lunghezza);
            break;
    }
}

// The codes of the incentive that always take the group "H00".
bool codiceIncentivoH00(const char* codice) {
    // Each entry must have four characters, since the comparison reads exactly four bytes of each.
    static constexpr const char* codici[] = {
        "GIOV", "MOBI", "MOAP", "DL76", "ASPI", "LICE", "GAGI", "DD16", "DDSB", "TRIE",
        "BIEN", "BIAG", "BSUD", "D367", "OCGI", "D394", "BASL", "DI79", "DI67", "DI45",
        "GECO", "GAPP", "GALT", "NEET", "DION", "IONC", "NETC", "OMEZ", "DEMO", "MEZC",
        "IOMC", "IOSS", "ISOD", "RDCP", "RDCD", "DOVI", "BADR", "ACAS", "IOLA", "ILAV",
        "IOLC", "ILAC", "IREC", "IRST", "NE19", "NEDE", "NEGE", "NEC9"};
    for (const char* c : codici)
        if (std::memcmp(codice, c, 4) == 0) return true;
    return false;
}

// Treatments that the steps cannot express. The merge calls this after the steps, once for each of
// the rule's two slots, so a treatment sees the fields already updated.
void fusioneSpeciale(const VoceDM10* voce, FusioneSpeciale speciale, char* r) {
    switch (speciale) {
        case S::Nessuna:
            break;
        case S::PeriodoPrecedente:
            sbImpostaPeriodoPrecedenteVoce(voce, r);
            break;
        case S::Slot125:
            break;  // recorded by the rule itself
        case S::Slot143:
            sbAccumulaVoceTeleP143(voce, r);
            break;
        case S::GruppoD:
            // The group is derived from the posting's code and written straight into the record,
            // replacing what was there.
            sbCodiceGruppoD(voce->Codice, pds::posto(r, tr::TR_GRUPPO_129));
            break;
        case S::GruppoH:
            sbCodiceGruppoH(voce->Codice, pds::posto(r, tr::TR_GRUPPO_137));
            break;
        case S::Incentivo: {
            // Fills the qualification field first; it depends on the employee and the code, not on
            // the amount.
            sbCodiceQualificaIncentivo(voce, pds::posto(r, rv::RV_327));
            const core::Dec importo = dec(voce->Importo);
            // Credits and debits are kept apart instead of being netted: postings of 80.00 and
            // -30.00 leave 80.00 in the first field and 30.00 in the second. A zero amount changes
            // neither.
            if (importo.segno() > 0)
                pds::setDec(r, rv::RV_IMPORTO_V, pds::dec(r, rv::RV_IMPORTO_V) + importo);
            if (importo.segno() < 0)
                pds::setDec(r, rv::RV_IMPORTO_V_2, pds::dec(r, rv::RV_IMPORTO_V_2) - importo);
            break;
        }
        case S::Temporaneo:
            // Records which item and which employee the row belongs to. These are assignments, so
            // a later posting merged into the same record replaces them.
            std::memcpy(pds::posto(r, rv::RV_CODICE_VOCE), voce->Testo,
                        rv::RV_CODICE_VOCE.lunghezza);
            pds::setIntero(r, rv::RV_DIPENDENTE, voce->Dipendente);
            pds::setIntero(r, rv::RV_PARAMETRO_RIL_1, voce->ParametroRil1);
            pds::setIntero(r, rv::RV_PARAMETRO_RIL_2, voce->ParametroRil2);
            pds::setIntero(r, rv::RV_NUMERO_POSIZIONE_INPS, voce->NumeroPosizioneInps);
            break;
        case S::Valori9003:
            break;  // the two integers are steps of the rule
    }
}

}  // namespace

std::span<const RegolaSezione> regoleSezioni() {
    // A view of the constant table, valid for the whole run; callers can read the rules but not
    // change them.
    return regole;
}

const RegolaSezione* regolaSezione(int sezione, int passo) {
    // Section 201 is the only one whose rule depends on the pass: pass 2 looks for -201 and lands
    // in a different record, any other pass uses the plain 201 rule.
    const int cercata = sezione == 201 && passo == 2 ? SEZIONE_201_PASSO_2 : sezione;
    for (const auto& r : regole)
        if (r.sezione == cercata) return &r;
    return nullptr;
}

int sbSommaVoceInRecord(VoceDM10* voce) {
    // The item as the code carries it, worked out apart from the caller's posting.
    VoceDM10 lavoro = *voce;
    // A code without a table entry has no flags to go by, so its quantities are all kept as
    // posted.
    if (!fnCodiceSenzaTabella(&lavoro)) {
        if (!flag(&lavoro, pds::codm10::CDM_FLAG_LAVORATORI)) lavoro.NumeroLavoratori = 0;
        if (!flag(&lavoro, pds::codm10::CDM_FLAG_IMPONIBILE)) std::memset(lavoro.Imponibile, 0, 7);
        // The additional amount has no flag of its own and goes together with the amount. The
        // reference amount is not filtered at all.
        if (!flag(&lavoro, pds::codm10::CDM_FLAG_IMPORTO)) {
            std::memset(lavoro.Importo, 0, 7);
            std::memset(lavoro.ImportoAggiuntivo, 0, 7);
        }
        // Items this test recognises keep days, hours and weeks together, whatever unit their code
        // names.
        if (!fnIsVoceM7XX(&lavoro)) {
            // At most one of the three quantities survives. With unit 'G', a posting of 5 days and
            // 40 hours keeps the 5 days and loses the hours; with a unit other than these three,
            // all are cleared.
            const char unita = *pds::posto(lavoro.RecordCodice, pds::codm10::CDM_UNITA);
            if (unita != 'G') lavoro.Giorni = 0;
            if (unita != 'H') std::memset(lavoro.Ore, 0, 7);
            if (unita != 'S') lavoro.Settimane = 0;
        }
    }
    const RegolaSezione* regola = regolaSezione(lavoro.Sezione, lavoro.Passo);
    // A section without a rule returns 1 like a completed merge, with the record unchanged, so the
    // result does not tell the two apart.
    if (regola == nullptr) return 1;
    // Taken from the caller's posting and not from the working copy, because the record written
    // here is what the caller gets back.
    char* r = voce->RecordArchivio;
    // This section is handled entirely by its accumulator, which gives a negative value on
    // failure; that becomes 0 here, everything else 1. Neither steps nor an indicator follow.
    if (regola->speciale == S::Slot125) return sbAccumulaVoceTeleP125(&lavoro, r) < 0 ? 0 : 1;
    // Tried before anything else is written: when no slot fits, the merge returns 0 with record
    // and indicator unchanged. On success it goes on, so that the rule's indicator is still
    // raised.
    if (regola->speciale == S::Slot143 && sbAccumulaVoceTeleP143(&lavoro, r) == 0) return 0;
    // Copies as many characters as the record's code field holds. Writing it again on a record
    // already matched by that code changes nothing.
    if (regola->codice != nullptr)
        std::memcpy(pds::posto(r, *regola->codice), lavoro.Codice, regola->codice->lunghezza);
    // The 9003 integers are written only when both are given.
    const bool valori9003 = lavoro.Valore1 != 0 && lavoro.Valore2 != 0;
    for (const auto& p : regola->passi) {
        // With Valore1 given and Valore2 zero, both steps are skipped and the record keeps its
        // earlier pair, so year and month cannot come from different postings.
        if (regola->speciale == S::Valori9003 && (p.dato == D::Valore1 || p.dato == D::Valore2) &&
            !valori9003)
            continue;
        applicaPasso(&lavoro, p, r);
    }
    // Section 143 has already been added above; calling its treatment here would count the same
    // posting twice.
    if (regola->speciale != S::Slot143) fusioneSpeciale(&lavoro, regola->speciale, r);
    // Lets one rule combine two treatments: section 10140 first splits the incentive amount, then
    // adds the identifying fields of the temporary row.
    fusioneSpeciale(&lavoro, regola->speciale2, r);
    // The range test keeps -1 out of the array. The flag is raised even if all the quantities were
    // cleared above, and nothing here lowers it again.
    if (regola->indicatore >= 0 && regola->indicatore < NUMERO_INDICATORI_LAVORATORE)
        IndicatoriSezioniLavoratore[regola->indicatore] = 'S';
    return 1;
}

// Looks for the first slot that is free or already holds this code and mark, then adds base and
// amount to it. Gives 1 when added and 0 when every slot belongs to another code.
int sbAccumulaVoceTeleP143(const VoceDM10* voce, char* record) {
    // The first character of the code is ignored. For a code "M12A" the slot holds "12" and its
    // mark 'A', so codes that differ only in the first character share a slot.
    const char* codice = voce->Codice + 1;  // characters 2-3
    const char segno = voce->Codice[3];
    for (int i = 0; i < tp::TP_CODICE_143.ripetizioni; ++i) {
        char* slot = pds::posto(record, tp::TP_CODICE_143, i);
        char& marca = *pds::posto(record, tp::TP_MARCA_143, i);
        // A slot never written holds blanks or, in a record of the blank layout, zeros.
        const bool libero =
            (slot[0] == ' ' || slot[0] == '\0') && (slot[1] == ' ' || slot[1] == '\0');
        // The mark is part of the match: with "12" and 'A' in the first slot, a posting of "12"
        // and 'B' moves on to the next. Slots are filled from the front, so a matching one is met
        // before a free one.
        if (!libero && !(std::memcmp(slot, codice, 2) == 0 && marca == segno)) continue;
        // Claims a free slot; for a matching one it rewrites the same characters.
        std::memcpy(slot, codice, tp::TP_CODICE_143.lunghezza);
        marca = segno;
        // The sum starts from what the slot holds, so a slot used for the first time must read as
        // zero for its total to be right.
        pds::setDec(record, tp::TP_IMPONIBILE_143,
                    pds::dec(record, tp::TP_IMPONIBILE_143, i) + dec(voce->Imponibile), i);
        pds::setDec(record, tp::TP_IMPORTO_143,
                    pds::dec(record, tp::TP_IMPORTO_143, i) + dec(voce->Importo), i);
        return 1;
    }
    // Reached only when no slot was free or matching; the record has not been touched.
    return 0;
}

// Writes the qualification code of the employee's registry record, then lets the fixed code list
// override it. `destinazione` must have room for the registry field and for three characters.
void sbCodiceQualificaIncentivo(const VoceDM10* voce, char* destinazione) {
    std::vector<char> dipendente(2048, ' ');
    // Read for the year of the posting. If the read fails, the destination keeps what it held,
    // unless the list below applies.
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(dipendente.data(), voce->Anno,
                                                          voce->Dipendente, 1, 0) == 0)
        std::memcpy(destinazione, pds::posto(dipendente.data(), pds::dip::DIP_QUALIFICA_INCENTIVO),
                    pds::dip::DIP_QUALIFICA_INCENTIVO.lunghezza);
    // Comes last so that it wins over the registry value, and it also applies when the employee
    // could not be read. Three bytes are written, without a terminator.
    if (codiceIncentivoH00(voce->Codice)) std::memcpy(destinazione, "H00", 3);
}

}  // namespace kal::filing
