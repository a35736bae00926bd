#include "filing_engine/cig/voci_cig_pagamento_diretto.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/eventi_cig_temporanei.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/cig/sezioni_tele_cig.hpp"
#include "filing_engine/cig/tipi_evento_cig_contribuzione.hpp"
#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/messaggio_aliquota_cig.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;

namespace ec = pds::evcig;
namespace dt = pds::ditte;
namespace te = pds::tabe;
namespace fs = pds::fonsol;

// Event table, record 1.
constexpr int CODICE_TABELLA_CIG = 54;
// Contract table.
constexpr int CODICE_TABELLA_CONTRATTI = '1';

bool pieno(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}
Dec dec(const char* campo) {
    return Dec::carica(campo, LD);
}

// The postings of one event: the engine's posting with the event's data and link.
struct Poster {
    VociEventoCig voci;
    // Posts `codice`; the link of the item written (0 when the engine gave none).
    int posta(const char* codice, const Dec& importo, bool conRiferimento, bool legato) const {
        int collegamento = 0;
        fnPostaVoceEventoCig(voci, codice, importo, conRiferimento, legato, &collegamento);
        return collegamento;
    }
};

// The payslip's in-derogation supplement under the company's code, with the event's link.
void sbPostaVoceCigDerogaBusta(const char* parametri, const char* mtele, const char* azienda,
                               const char* busta, const char* qualifica, int collegamento) {
    // The payslip's amounts of the in-derogation supplement.
    const Dec primo = pds::dec(busta, bu::BU_IMPORTO_CIG),
              secondo = pds::dec(busta, bu::BU_IMPORTO_CIG_2);
    const Dec importo = primo + secondo;
    if (primo.zero() && secondo.zero()) return;
    char codice[4];
    const bool collegato =
        collegamento != 0 &&
        fnIsSezioneTeleCig(pds::posto(azienda, dt::DT_CODICE_INTEGRAZIONE_EVENTO)) == 1;
    std::memcpy(codice,
                pds::posto(azienda, collegato ? dt::DT_CODICE_INTEGRAZIONE_EVENTO
                                              : dt::DT_CODICE_INTEGRAZIONE),
                sizeof codice);
    if (!pieno(codice, 4)) std::memcpy(codice, "35  ", 4);
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    importo.salva(voce.Importo, LD);
    voce.NumeroRecord = collegamento;
    fnPostaVoceDM10(&voce);
}

// The records of a directly paid supplement event and what the steps read once: the contract,
// qualification, fund and CIG table records, the item's class family and the event's options.
struct PagamentoDirettoCig {
    const char* parametri;
    const char* mtele;
    const char* azienda;
    const char* dipendente;
    const char* busta;
    const char* nuovoConguaglio;
    const char* secondoImporto;
    const char* causale;
    const char* evento;
    const char* bustaCorrente;
    bool nuovoSistema;
    std::vector<char> contratto = std::vector<char>(LUNGHEZZA_RECORD, ' ');
    std::vector<char> qualifica = std::vector<char>(LUNGHEZZA_RECORD_QUALIFICA, 0);
    std::vector<char> fondo = std::vector<char>(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 0);
    std::vector<char> tabe = std::vector<char>(LUNGHEZZA_RECORD, 0);
    int tipo = 0;
    bool cigor = false, cigos = false, cigst = false, cigss = false;
    Dec importo{};
    const char* sostituto = nullptr;
    bool conSostituto = false;
    bool alternativa391 = false, alternativa403 = false, alternativaL046 = false;
    bool alternative = false;
    bool autorizzato = false;
};

// The employee's contract, the payslip's qualification and the fund record (kinds 9 and 13) or
// the CIG table; false when one cannot be read.
bool fnLeggiTabellePagamentoDiretto(PagamentoDirettoCig& x) {
    namespace tc = pds::tabco;
    const char* azienda = x.azienda;
    const char* busta = x.busta;
    std::memcpy(pds::posto(x.contratto.data(), tc::TC_CONTRATTO),
                pds::posto(x.dipendente, pds::dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(x.contratto.data(), tc::TC_LIVELLO),
                pds::posto(x.dipendente, pds::dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            x.contratto.data(), 1) != 1)
        return false;
    if (fnPreparaDatiQualifica(busta, x.nuovoConguaglio, x.qualifica.data()) != 1) return false;
    x.tipo = pds::intero(x.evento, ec::EC_TIPO);
    if (x.tipo == 9 || x.tipo == 13)
        return fnLeggiFondoSolidarieta(
                   pds::intero(azienda, dt::DT_DITTA), pds::intero(azienda, dt::DT_CAMPO_FONDO),
                   pds::intero(busta, bu::BU_POSIZIONE_INPS), x.fondo.data(), busta) == 1;
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_CIG, "/usr/pag/base/tabe",
                                               x.tabe.data(), 1) == 1;
}

// The class's first five characters (the classes of the direct payment, "CIGOR1", ..., carry
// the same families) and the event's substitute code, alternatives and authorisation.
void sbOpzioniPagamentoDiretto(PagamentoDirettoCig& x, const char* importoEvento) {
    const char* evento = x.evento;
    const std::string_view classe(pds::posto(x.causale, pds::causa::CA_CLASSE), 5);
    x.cigor = classe == "CIGOR";
    x.cigos = classe == "CIGOS";
    x.cigst = classe == "CIGST";
    x.cigss = classe == "CIGSS";
    x.importo = dec(importoEvento);
    x.sostituto = pds::posto(evento, ec::EC_CODICE_SOSTITUTIVO);
    x.conSostituto = pieno(x.sostituto, 4);
    x.alternativa391 = pds::inizia(evento, ec::EC_CODICI_ALTERNATIVI, "S");
    x.alternativa403 = pds::inizia(evento, ec::EC_799, "S");
    x.alternativaL046 = pds::inizia(evento, ec::EC_ALTERNATIVA_L046, "S");
    x.alternative = x.alternativa391 || x.alternativa403 || x.alternativaL046;
    x.autorizzato = pds::inizia(evento, ec::EC_264, "S");
}

// The special code of an extraordinary supplement: the company's, the contribution kind's, or
// the substitute code of sections 17, 20 and 23; empty when there is none.
void sbCodiceSpecialeStraordinaria(const PagamentoDirettoCig& x, char* speciale) {
    if (!x.cigst) return;
    const std::string_view tipoSpeciale = pds::testo(x.evento, ec::EC_TIPO_CONTRIBUZIONE);
    if (pds::inizia(x.azienda, dt::DT_CIGS_CODICI_PROPRI, "S"))
        std::memcpy(speciale, "L093", 4);
    else if (tipoSpeciale == "55")
        std::memcpy(speciale, "L090", 4);
    else if (tipoSpeciale == "53")
        std::memcpy(speciale, "L091", 4);
    else if (tipoSpeciale == "51")
        std::memcpy(speciale, "L141", 4);
    else if (x.conSostituto && fnIsSezioneCig17_20_23(x.sostituto) == 1)
        std::memcpy(speciale, x.sostituto, 4);
}

// The items of the new system: the ordinary supplement's code (or the event kept for later),
// an alternative or the substitute code of the extraordinary one.
void sbVociNuovoSistemaCig(const PagamentoDirettoCig& x, const Poster& p) {
    const char* evento = x.evento;
    if (x.cigor || x.cigos) {
        char codice[4];
        std::memcpy(codice, "L038", 4);
        int trattenuto = 0;
        fnCodiceEventoCigSpeciale(evento, codice, &trattenuto);
        if (trattenuto == 1)
            fnScriviEvCigTemporaneo("evcigtm2", evento, nullptr);
        else
            p.posta(codice, x.importo, false, true);
    } else if (x.alternative) {
        const char* codice = x.alternativaL046  ? "L046"
                             : x.alternativa391 ? pds::posto(x.tabe.data(), te::TE_ALTERNATIVA_391)
                                                : pds::posto(x.tabe.data(), te::TE_ALTERNATIVA_403);
        p.posta(codice, x.importo, false, true);
    } else if (x.conSostituto && fnIsSezioneTeleCig(x.sostituto) == 1) {
        char codice[4];
        if (fnCodiceEventoCigSpecialeSoloTipo(evento, codice) == 1)
            p.posta(codice, x.importo, false, true);
    }
}

// The recovery of the contributions on an ordinary or extraordinary supplement of the old
// system (at the table's or the company's rate), or of a seasonal one at the item's code.
void sbRecuperoContributiCig(const PagamentoDirettoCig& x, const Poster& p) {
    const char* azienda = x.azienda;
    const char* tabe = x.tabe.data();
    const char* codice = nullptr;
    Dec aliquota;
    if (x.cigor && x.autorizzato) {
        const bool tipo3 = pds::inizia(x.contratto.data(), pds::tabco::TC_TIPO_PAGA, "3");
        codice = pds::posto(tabe,
                            tipo3 ? te::TE_RECUPERO_ORDINARIA_EDILIZIA : te::TE_RECUPERO_ORDINARIA);
        aliquota =
            pds::dec(tabe, tipo3 ? te::TE_ALIQUOTA_ORDINARIA_EDILIZIA : te::TE_ALIQUOTA_ORDINARIA);
        if (!pds::dec(azienda, dt::DT_ALIQUOTA_ORDINARIA).zero())
            aliquota = pds::dec(azienda, dt::DT_ALIQUOTA_ORDINARIA);
    } else if (x.cigst && x.autorizzato) {
        codice = x.alternativaL046  ? "L046"
                 : x.alternativa391 ? pds::posto(tabe, te::TE_ALTERNATIVA_391)
                 : x.alternativa403 ? pds::posto(tabe, te::TE_ALTERNATIVA_403)
                                    : pds::posto(tabe, te::TE_RECUPERO_STRAORDINARIA);
        aliquota = pds::dec(azienda, dt::DT_ALIQUOTA_STRAORDINARIA);
        if (aliquota.zero()) {
            if (statoCalcolo().avvisoAliquotaCigStraordinaria) {
                statoCalcolo().avvisoAliquotaCigStraordinaria = false;
                fnMessaggioAliquotaCIGMancante(azienda, ALIQUOTA_CIG_STRAORDINARIA);
            }
            codice = nullptr;
        }
    } else if (x.cigss || x.cigos) {
        codice = pds::posto(x.causale, pds::causa::CA_CODICE_DM10);
        aliquota = Dec::daIntero(100);
    }
    if (codice == nullptr || !pieno(codice, 4)) return;
    const Dec recupero = fnQuotaPercentualePositiva(x.importo, aliquota);
    p.posta(codice, recupero, false, false);
    if (x.cigor || x.cigst) sbPostaSospensioneEventoCig(p.voci, azienda, x.busta, recupero, '+');
}

// The ordinary and extraordinary supplements (kinds 1 to 4): the family's first item, the
// special, new-system or informative items, and under the old system the recovery of the
// contributions.
void sbVociCigOrdinariaStraordinaria(const PagamentoDirettoCig& x, Poster& p) {
    char speciale[5] = {};
    sbCodiceSpecialeStraordinaria(x, speciale);
    const bool conSpeciale = speciale[0] != '\0';
    const bool cigor = x.cigor, cigos = x.cigos, cigst = x.cigst, cigss = x.cigss;
    p.voci.famiglia = cigor || cigos ? '1' : '2';
    Dec primo;
    if (x.autorizzato && !x.alternative && (cigor || cigst) && !(x.nuovoSistema && cigor))
        primo = x.importo;
    else if (x.nuovoSistema && (cigst || cigss) && !x.alternative &&
             (!x.conSostituto || fnIsTipoEventoCigSpeciale(x.evento) == 0 ||
              fnIsSezioneCig16_19_22_24(x.sostituto) == 1))
        primo = x.importo;
    if (conSpeciale) primo = Dec{};
    p.voci.collegamento = p.posta(cigor || cigos ? "L039" : "L040", primo, true, false);
    if (conSpeciale) {
        const bool sostituibile = std::string_view(speciale, 4) != "L090";
        p.posta(sostituibile && x.conSostituto ? x.sostituto : speciale, x.importo, false, true);
    } else if (x.nuovoSistema) {
        sbVociNuovoSistemaCig(x, p);
    }
    // The informative items of the events of the old system without authorisation flag.
    if (!x.autorizzato && !x.nuovoSistema && (cigor || cigst)) {
        p.posta(cigor ? "G941" : "G942", x.importo, false, true);
        sbPostaSospensioneEventoCig(p.voci, x.azienda, x.busta, x.importo, '+');
    }
    if (x.nuovoSistema) return;
    sbRecuperoContributiCig(x, p);
}

// The supplement in derogation (kind 5): the code of its count, an additional or substitute
// code, the company's additional rate and the payslip's own supplement.
void sbVociCigDeroga(const PagamentoDirettoCig& x, Poster& p) {
    const char* evento = x.evento;
    const char* azienda = x.azienda;
    const char* tabe = x.tabe.data();
    // The derogation's count (its sub-kind) picks its code.
    const int conteggio = pds::intero(evento, ec::EC_SOTTOTIPO);
    if (conteggio >= te::TE_DEROGA_SOTTOTIPO.ripetizioni) return;
    const std::string_view tipoSpeciale = pds::testo(evento, ec::EC_TIPO_CONTRIBUZIONE);
    char aggiuntivo[5] = {};
    if (pds::inizia(evento, ec::EC_DEROGA_G811, "S") &&
        !((tipoSpeciale == "84" || tipoSpeciale == "82" || tipoSpeciale == "83") && x.conSostituto))
        std::memcpy(aggiuntivo, "G811", 4);
    else if (fnIsTipoEventoCigSpeciale(evento) == 1 && x.conSostituto)
        std::memcpy(aggiuntivo, x.sostituto, 4);
    if (aggiuntivo[0] == '\0' && x.conSostituto && fnIsSezioneCig17_20_23(x.sostituto) == 1)
        std::memcpy(aggiuntivo, x.sostituto, 4);
    const bool conAggiuntivo = aggiuntivo[0] != '\0';
    const Dec netto = x.importo - dec(x.secondoImporto);
    p.voci.famiglia = '3';
    const char* codice = x.autorizzato
                             ? pds::posto(tabe, te::TE_DEROGA_SOTTOTIPO, std::max(conteggio, 0))
                             : pds::posto(tabe, te::TE_DEROGA_SENZA_AUTORIZZAZIONE);
    p.voci.collegamento = p.posta(codice, conAggiuntivo ? Dec{} : netto, true, false);
    if (conAggiuntivo) {
        if (p.voci.collegamento == 0 && fnIsSezioneTeleCig(aggiuntivo) == 1)
            p.voci.collegamento = p.posta("G805", Dec{}, true, false);
        p.posta(aggiuntivo, netto, false, true);
    }
    const Dec aliquotaDeroga = pds::dec(azienda, dt::DT_ALIQUOTA_CIG);
    const char* addizionaleDeroga = pds::posto(tabe, te::TE_DEROGA);
    if (!pds::inizia(evento, ec::EC_SISTEMA_MARZO_2017, "X") && x.autorizzato &&
        pieno(addizionaleDeroga, te::TE_DEROGA.lunghezza) && !aliquotaDeroga.zero()) {
        const Dec addizionale = fnQuotaPercentualePositiva(netto, aliquotaDeroga);
        p.posta(addizionaleDeroga, addizionale, false, true);
        sbPostaSospensioneEventoCig(p.voci, azienda, x.busta, addizionale, '+');
    }
    const char* bustaCorrente = x.bustaCorrente;
    if (bustaCorrente != nullptr &&
        pds::intero(bustaCorrente, bu::BU_ANNO) == annoParametri(x.parametri) &&
        pds::intero(bustaCorrente, bu::BU_MESE) == meseParametri(x.parametri))
        sbPostaVoceCigDerogaBusta(x.parametri, x.mtele, azienda, bustaCorrente, x.qualifica.data(),
                                  p.voci.collegamento);
}

// The ordinary supplement of a solidarity fund (kinds 9 and 13): the fund's payment code of
// the kind (the 2022 single ceiling's when it applies), or the event kept for later.
void sbVociCigFondoSolidarieta(const PagamentoDirettoCig& x, Poster& p) {
    p.voci.famiglia = '4';
    p.voci.collegamento = p.posta("L039", Dec{}, true, false);
    char codice[4];
    const bool massimale = fnTestCigMassimaleUnico2022(x.evento) == 1;
    const pds::Campo& campo = x.tipo == 9 ? (massimale ? fs::FS_CODICE_PAGAMENTO_ORDINARIO_2022
                                                       : fs::FS_CODICE_PAGAMENTO_ORDINARIO)
                                          : (massimale ? fs::FS_CODICE_PAGAMENTO_SOLIDARIETA_2022
                                                       : fs::FS_CODICE_PAGAMENTO_SOLIDARIETA);
    std::memcpy(codice, pds::posto(x.fondo.data(), campo), sizeof codice);
    int trattenuto = 0;
    fnCodiceEventoCigSpecialeFondo(x.evento, x.fondo.data(), codice, &trattenuto);
    if (trattenuto == 1)
        fnScriviEvCigTemporaneo("evcigtm2", x.evento, nullptr);
    else
        p.posta(codice, x.importo, false, true);
}

}  // namespace

int fnVociCigPagamentoDiretto(const char* parametri, const char* mtele, const char* azienda,
                              const char* dipendente, const char* busta,
                              const char* nuovoConguaglio, const char* importoEvento,
                              const char* secondoImporto, const char* causale, const char* evento,
                              const char* bustaCorrente) {
    // A payslip other than the month's own base payslip declares nothing of the event.
    if (*pds::posto(busta, bu::BU_GENERE) == 'A' &&
        (pds::intero(busta, bu::BU_NUMERO) > 0 ||
         fnEsisteBustaBaseAzienda(busta, pds::intero(azienda, pds::ditte::DT_DITTA)) == 1))
        return 1;

    const bool daMarzo2017 = fnIsPeriodoDaMarzo2017(parametri) == 1;
    const bool nuovoSistema = daMarzo2017 && pds::inizia(evento, ec::EC_SISTEMA_MARZO_2017, "X");
    if (!pieno(pds::posto(evento, ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza)) return 0;
    // 'S' at 10: the event is paid directly.
    if (!(pds::inizia(evento, ec::EC_CHIUSO, "S") || nuovoSistema)) return 0;
    // The month the supplement is paid in.
    if (pds::intero(evento, ec::EC_ANNO_2) != annoParametri(parametri) ||
        pds::intero(evento, ec::EC_MESE_2) != meseParametri(parametri))
        return 0;

    PagamentoDirettoCig x{parametri, mtele,           azienda,        dipendente,
                          busta,     nuovoConguaglio, secondoImporto, causale,
                          evento,    bustaCorrente,   nuovoSistema};
    if (!fnLeggiTabellePagamentoDiretto(x)) return 0;
    sbOpzioniPagamentoDiretto(x, importoEvento);
    Poster p{{parametri, mtele, x.qualifica.data(), evento, '1', 0}};
    if (x.tipo >= 1 && x.tipo <= 4 && (x.cigor || x.cigos || x.cigst || x.cigss))
        sbVociCigOrdinariaStraordinaria(x, p);
    else if (x.tipo == 5)
        sbVociCigDeroga(x, p);
    else if ((x.tipo == 9 || x.tipo == 13) && x.cigor)
        sbVociCigFondoSolidarieta(x, p);
    return 1;
}

}  // namespace kal::filing
