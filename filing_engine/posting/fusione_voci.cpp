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
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using D = DatoVoce;
using F = FormaCampo;
using S = FusioneSpeciale;
namespace rv = pds::tele_rv;

constexpr PassoFusione piu(int offset, DatoVoce dato, FormaCampo forma = F::Decimale) {
    return {OperazioneFusione::Somma, offset, dato, forma, forma == F::Intero ? 2 : 7};
}
constexpr PassoFusione uguale(int offset, DatoVoce dato, int lunghezza) {
    return {OperazioneFusione::Assegna, offset, dato, F::Caratteri, lunghezza};
}
constexpr PassoFusione ugualeIntero(int offset, DatoVoce dato) {
    return {OperazioneFusione::Assegna, offset, dato, F::Intero, 2};
}

constexpr RegolaSezione R(int sezione, int codiceA, int indicatore,
                          std::array<PassoFusione, 7> passi, S speciale = S::Nessuna,
                          S speciale2 = S::Nessuna) {
    return {sezione, codiceA, -1, 0, indicatore, passi, speciale, speciale2};
}
constexpr RegolaSezione RT(int sezione, int testoA, int lunghezzaTesto, int indicatore,
                           std::array<PassoFusione, 7> passi, S speciale = S::Nessuna) {
    return {sezione, -1, testoA, lunghezzaTesto, indicatore, passi, speciale, S::Nessuna};
}

// Section 201 of the second pass is kept under its own number in the table.
constexpr int SEZIONE_201_PASSO_2 = -201;

// clang-format off
constexpr RegolaSezione regole[] = {
    // tele_da
    R(1, 18, -1, {piu(22, D::NumeroLavoratori, F::Intero)}),
    R(2, 25, -1, {uguale(24, D::Qualificatore, 1), piu(29, D::NumeroLavoratori, F::Intero)}),
    R(3, 25, -1, {uguale(24, D::Qualificatore, 1), piu(29, D::NumeroLavoratori, F::Intero)}),
    R(4, 110, -1, {piu(114, D::Importo)}),
    R(5, 31, -1, {piu(35, D::Importo)}),
    R(201, 31, -1, {piu(35, D::Importo)}),
    R(6, 121, -1, {piu(125, D::Importo), uguale(246, D::Qualificatore, 1)}),
    R(13, 121, -1, {piu(125, D::Importo), uguale(246, D::Qualificatore, 1)}),
    R(7, 42, -1, {piu(46, D::Importo)}),
    R(8, 53, -1, {piu(57, D::Importo)}),
    R(9, 75, -1, {piu(79, D::Giorni, F::Intero), piu(132, D::OreCentesimi),
                  piu(83, D::NumeroLavoratori, F::Intero), piu(85, D::Imponibile),
                  piu(92, D::Importo)}),
    R(10, 99, -1, {piu(103, D::Importo)}),
    R(11, 64, -1, {piu(68, D::Importo)}),
    // CC: matched on the code and the 15-character text
    {16, 192, 139, 15, -1, {uguale(139, D::Testo, 15), uguale(226, D::ValoreRiferimento, 4),
                            uguale(230, D::Riferimento, 16), uguale(154, D::Qualificatore, 1),
                            piu(155, D::Importo)}},
    {19, 192, 139, 15, -1, {uguale(139, D::Testo, 15), uguale(226, D::ValoreRiferimento, 4),
                            uguale(230, D::Riferimento, 16), uguale(154, D::Qualificatore, 1),
                            piu(155, D::Importo)}},
    {22, 192, 139, 15, -1, {uguale(139, D::Testo, 15), uguale(226, D::ValoreRiferimento, 4),
                            uguale(230, D::Riferimento, 16), uguale(154, D::Qualificatore, 1),
                            piu(155, D::Importo)}},
    {24, 192, 139, 15, -1, {uguale(139, D::Testo, 15), uguale(226, D::ValoreRiferimento, 4),
                            uguale(230, D::Riferimento, 16), uguale(154, D::Qualificatore, 1),
                            piu(155, D::Importo)}},
    // tele_cig
    R(15, 20, -1, {piu(24, D::Importo)}),
    R(18, 20, -1, {piu(24, D::Importo)}),
    R(21, 20, -1, {piu(24, D::Importo)}),
    R(17, 31, -1, {piu(35, D::Importo)}),
    R(20, 31, -1, {piu(35, D::Importo)}),
    R(23, 31, -1, {piu(35, D::Importo)}),
    R(25, 31, -1, {piu(35, D::Importo)}),
    // tele_r: matched on the key alone
    R(101, -1, -1, {uguale(807, D::Codice, 4)}),
    R(103, -1, 41, {piu(835, D::Imponibile), piu(842, D::Importo)}),
    R(104, -1, 41, {piu(849, D::Importo)}),
    R(105, -1, 41, {piu(856, D::Importo)}),
    R(106, -1, 41, {piu(956, D::Imponibile), piu(963, D::Importo)}),
    R(110, -1, 42, {piu(877, D::Importo)}),
    R(111, -1, 42, {piu(891, D::Importo)}),
    R(112, -1, 42, {piu(898, D::Importo)}),
    R(122, -1, 45, {piu(919, D::Importo)}),
    R(129, -1, 46, {}, S::GruppoD),
    R(130, -1, 45, {piu(912, D::Importo)}),
    RT(131, 34, 2, 43, {piu(905, D::Importo)}),
    R(132, -1, 44, {piu(929, D::Importo)}),
    R(133, -1, 44, {piu(936, D::Importo)}),
    R(134, -1, 42, {piu(863, D::Importo)}),
    R(135, -1, 42, {piu(884, D::Importo)}),
    R(136, -1, 42, {piu(870, D::Importo)}),
    R(137, -1, 46, {piu(987, D::Importo)}, S::GruppoH),
    R(138, -1, 46, {piu(994, D::Importo)}, S::GruppoH),
    R(142, -1, 43, {piu(970, D::Imponibile), piu(977, D::Importo)}),
    R(144, -1, 3, {piu(818, D::Importo)}),
    R(150, -1, 47, {piu(949, D::Importo)}),
    // tele_p
    R(102, -1, 7, {piu(130, D::Imponibile), piu(657, D::Importo)}),
    R(126, -1, -1, {piu(451, D::Importo)}),
    R(139, -1, 49, {piu(735, D::Imponibile), piu(742, D::Importo)}),
    R(125, -1, -1, {}, S::Slot125),
    R(143, -1, 6, {}, S::Slot143),
    R(145, -1, 49, {piu(1224, D::Imponibile), piu(1231, D::Importo)}),
    R(146, -1, 49, {piu(1238, D::Importo)}),
    R(147, -1, 49, {piu(1245, D::Imponibile), piu(1252, D::Importo)}),
    R(148, -1, 49, {piu(1259, D::Importo)}),
    R(149, -1, 49, {piu(1266, D::Imponibile), piu(1273, D::Importo)}),
    R(151, -1, 33, {piu(961, D::Imponibile), piu(968, D::Importo)}),
    R(9004, -1, 35, {piu(1101, D::Importo)}),
    R(9005, -1, -1, {}),
    R(9006, -1, -1, {}),
    R(SEZIONE_201_PASSO_2, -1, -1, {piu(523, D::Importo)}),
    // tele_rv
    RT(12, 272, 6, -1, {piu(278, D::Imponibile), piu(285, D::Importo)}, S::PeriodoPrecedente),
    R(107, 67, 42, {piu(71, D::Importo)}),
    R(108, 78, 42, {piu(82, D::Importo)}),
    R(109, 89, 42, {piu(93, D::Importo)}),
    R(113, 100, 42, {piu(104, D::Importo)}),
    R(114, 111, 43, {piu(115, D::Importo)}),
    R(115, 122, 43, {piu(126, D::Importo)}),
    R(116, 194, 44, {piu(198, D::Importo)}),
    R(117, 205, 44, {piu(209, D::Importo)}),
    R(118, 233, 44, {piu(237, D::Importo)}),
    R(119, 244, 44, {piu(248, D::Importo)}),
    R(120, 344, 44, {piu(348, D::OreCentesimi), piu(355, D::Imponibile)}),
    R(121, 133, 45, {piu(137, D::Importo)}),
    R(123, 161, 47, {piu(165, D::Giorni, F::Intero), piu(154, D::OreCentesimi),
                     piu(169, D::Imponibile), piu(176, D::Importo),
                     uguale(488, D::Qualificatore, 1), ugualeIntero(167, D::Conteggio)}),
    R(124, 183, 47, {piu(187, D::Importo)}),
    R(10124, 183, -1, {piu(187, D::Importo)}, S::Temporaneo),
    R(140, 323, 51, {}, S::Incentivo),
    R(10140, 323, -1, {}, S::Incentivo, S::Temporaneo),
    RT(9001, 216, 15, 44, {uguale(216, D::Testo, 15), uguale(446, D::ValoreRiferimento, 4),
                           piu(309, D::ImportoRiferimentoCentesimi)}),
    RT(9002, 255, 15, 44, {uguale(255, D::Testo, 15), uguale(450, D::ValoreRiferimento, 4),
                           piu(316, D::ImportoRiferimentoCentesimi)}),
    // tele_s
    R(127, 94, -1, {piu(98, D::Importo)}),
    R(128, 105, -1, {piu(109, D::Importo)}),
    RT(9003, 116, 4, 52, {uguale(116, D::Testo, 4), piu(290, D::Imponibile), piu(297, D::Importo),
                          piu(304, D::ImportoAggiuntivo), piu(120, D::ImportoRiferimentoUnita),
                          ugualeIntero(127, D::Valore2), ugualeIntero(129, D::Valore1)},
       S::Valori9003),
};
// clang-format on

core::Dec dec(const char* campo) {
    return core::Dec::carica(campo, LUNGHEZZA_DECIMALE_VOCE);
}
void salvaDec(char* campo, core::Dec v) {
    v.salva(campo, LUNGHEZZA_DECIMALE_VOCE);
}
bool flag(const VoceDM10* voce, const pds::Campo& campo) {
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
            return dec(voce->Ore) * cento;
        case D::ImportoRiferimentoCentesimi:
            return dec(voce->ImportoRiferimento) * cento;
        default:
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
            return 0;
    }
}

const char* caratteri(const VoceDM10* voce, DatoVoce dato) {
    switch (dato) {
        case D::Qualificatore:
            return &voce->Qualificatore;
        case D::Testo:
            return voce->Testo;
        case D::ValoreRiferimento:
            return voce->ValoreRiferimento;
        case D::Riferimento:
            return voce->Riferimento;
        default:
            return voce->Codice;
    }
}

void applicaPasso(const VoceDM10* voce, const PassoFusione& p, char* r) {
    if (p.operazione == OperazioneFusione::Nessuna) return;
    char* campo = r + p.offset;
    switch (p.forma) {
        case F::Decimale:
            salvaDec(campo, (p.operazione == OperazioneFusione::Somma ? dec(campo) : core::Dec()) +
                                valoreDecimale(voce, p.dato));
            break;
        case F::Intero: {
            const int base =
                p.operazione == OperazioneFusione::Somma ? core::caricaInt16(campo) : 0;
            core::salvaInt16(campo, static_cast<int16_t>(base + valoreIntero(voce, p.dato)));
            break;
        }
        case F::Caratteri:
            std::memcpy(campo, caratteri(voce, p.dato), static_cast<std::size_t>(p.lunghezza));
            break;
    }
}

// The codes of the incentive that always take the group "H00".
bool codiceIncentivoH00(const char* codice) {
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
            sbCodiceGruppoD(voce->Codice, r + 926);
            break;
        case S::GruppoH:
            sbCodiceGruppoH(voce->Codice, r + 984);
            break;
        case S::Incentivo: {
            sbCodiceQualificaIncentivo(voce, r + 327);
            const core::Dec importo = dec(voce->Importo);
            if (importo.segno() > 0) salvaDec(r + 330, dec(r + 330) + importo);
            if (importo.segno() < 0) salvaDec(r + 337, dec(r + 337) - importo);
            break;
        }
        case S::Temporaneo:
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
    return regole;
}

const RegolaSezione* regolaSezione(int sezione, int passo) {
    const int cercata = sezione == 201 && passo == 2 ? SEZIONE_201_PASSO_2 : sezione;
    for (const auto& r : regole)
        if (r.sezione == cercata) return &r;
    return nullptr;
}

int sbSommaVoceInRecord(VoceDM10* voce) {
    // The item as the code carries it, worked out apart from the caller's posting.
    VoceDM10 lavoro = *voce;
    if (!fnCodiceSenzaTabella(&lavoro)) {
        if (!flag(&lavoro, pds::codm10::CDM_FLAG_LAVORATORI)) lavoro.NumeroLavoratori = 0;
        if (!flag(&lavoro, pds::codm10::CDM_FLAG_IMPONIBILE)) std::memset(lavoro.Imponibile, 0, 7);
        if (!flag(&lavoro, pds::codm10::CDM_FLAG_IMPORTO)) {
            std::memset(lavoro.Importo, 0, 7);
            std::memset(lavoro.ImportoAggiuntivo, 0, 7);
        }
        if (!fnIsVoceM7XX(&lavoro)) {
            const char unita = *pds::posto(lavoro.RecordCodice, pds::codm10::CDM_UNITA);
            if (unita != 'G') lavoro.Giorni = 0;
            if (unita != 'H') std::memset(lavoro.Ore, 0, 7);
            if (unita != 'S') lavoro.Settimane = 0;
        }
    }
    const RegolaSezione* regola = regolaSezione(lavoro.Sezione, lavoro.Passo);
    if (regola == nullptr) return 1;
    char* r = voce->RecordArchivio;
    if (regola->speciale == S::Slot125) return sbAccumulaVoceTeleP125(&lavoro, r) < 0 ? 0 : 1;
    if (regola->speciale == S::Slot143 && sbAccumulaVoceTeleP143(&lavoro, r) == 0) return 0;
    if (regola->codiceA >= 0) std::memcpy(r + regola->codiceA, lavoro.Codice, 4);
    // The 9003 integers are written only when both are given.
    const bool valori9003 = lavoro.Valore1 != 0 && lavoro.Valore2 != 0;
    for (const auto& p : regola->passi) {
        if (regola->speciale == S::Valori9003 && (p.dato == D::Valore1 || p.dato == D::Valore2) &&
            !valori9003)
            continue;
        applicaPasso(&lavoro, p, r);
    }
    if (regola->speciale != S::Slot143) fusioneSpeciale(&lavoro, regola->speciale, r);
    fusioneSpeciale(&lavoro, regola->speciale2, r);
    if (regola->indicatore >= 0 && regola->indicatore < NUMERO_INDICATORI_LAVORATORE)
        IndicatoriSezioniLavoratore[regola->indicatore] = 'S';
    return 1;
}

int sbAccumulaVoceTeleP143(const VoceDM10* voce, char* record) {
    const char* codice = voce->Codice + 1;  // characters 2-3
    const char segno = voce->Codice[3];
    namespace tp = pds::tele_p;
    for (int i = 0; i < tp::TP_CODICE_143.ripetizioni; ++i) {
        char* slot = pds::posto(record, tp::TP_CODICE_143, i);
        char& marca = *pds::posto(record, tp::TP_MARCA_143, i);
        // A slot never written holds blanks or, in a record of the blank layout, zeros.
        const bool libero =
            (slot[0] == ' ' || slot[0] == '\0') && (slot[1] == ' ' || slot[1] == '\0');
        if (!libero && !(std::memcmp(slot, codice, 2) == 0 && marca == segno)) continue;
        std::memcpy(slot, codice, tp::TP_CODICE_143.lunghezza);
        marca = segno;
        pds::setDec(record, tp::TP_IMPONIBILE_143,
                    pds::dec(record, tp::TP_IMPONIBILE_143, i) + dec(voce->Imponibile), i);
        pds::setDec(record, tp::TP_IMPORTO_143,
                    pds::dec(record, tp::TP_IMPORTO_143, i) + dec(voce->Importo), i);
        return 1;
    }
    return 0;
}

void sbCodiceQualificaIncentivo(const VoceDM10* voce, char* destinazione) {
    std::vector<char> dipendente(2048, ' ');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(dipendente.data(), voce->Anno,
                                                          voce->Dipendente, 1, 0) == 0)
        std::memcpy(destinazione, pds::posto(dipendente.data(), pds::dip::DIP_QUALIFICA_INCENTIVO),
                    pds::dip::DIP_QUALIFICA_INCENTIVO.lunghezza);
    if (codiceIncentivoH00(voce->Codice)) std::memcpy(destinazione, "H00", 3);
}

}  // namespace kal::filing
