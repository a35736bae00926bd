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

    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    namespace tc = pds::tabco;
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(dipendente, pds::dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO),
                pds::posto(dipendente, pds::dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 0), tabe(LUNGHEZZA_RECORD, 0);
    if (tipo == 9 || tipo == 13) {
        if (fnLeggiFondoSolidarieta(
                pds::intero(azienda, dt::DT_DITTA), pds::intero(azienda, dt::DT_CAMPO_FONDO),
                pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(), busta) != 1)
            return 0;
    } else if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_CIG, "/usr/pag/base/tabe",
                                                   tabe.data(), 1) != 1) {
        return 0;
    }

    // The class's first five characters: the classes of the direct payment ("CIGOR1", ...)
    // carry the same families.
    const std::string_view classe(pds::posto(causale, pds::causa::CA_CLASSE), 5);
    const bool cigor = classe == "CIGOR", cigos = classe == "CIGOS";
    const bool cigst = classe == "CIGST", cigss = classe == "CIGSS";
    const Dec importo = dec(importoEvento);
    const char* sostituto = pds::posto(evento, ec::EC_CODICE_SOSTITUTIVO);
    const bool conSostituto = pieno(sostituto, 4);
    const bool alternativa391 = pds::inizia(evento, ec::EC_CODICI_ALTERNATIVI, "S");
    const bool alternativa403 = pds::inizia(evento, ec::EC_799, "S");
    const bool alternativaL046 = pds::inizia(evento, ec::EC_ALTERNATIVA_L046, "S");
    const bool alternative = alternativa391 || alternativa403 || alternativaL046;
    const bool autorizzato = pds::inizia(evento, ec::EC_264, "S");
    Poster p{{parametri, mtele, qualifica.data(), evento, '1', 0}};

    if (tipo >= 1 && tipo <= 4 && (cigor || cigos || cigst || cigss)) {
        // The special cases of the extraordinary supplement.
        char speciale[5] = {};
        if (cigst) {
            const std::string_view tipoSpeciale = pds::testo(evento, ec::EC_TIPO_CONTRIBUZIONE);
            if (pds::inizia(azienda, dt::DT_CIGS_CODICI_PROPRI, "S"))
                std::memcpy(speciale, "L093", 4);
            else if (tipoSpeciale == "55")
                std::memcpy(speciale, "L090", 4);
            else if (tipoSpeciale == "53")
                std::memcpy(speciale, "L091", 4);
            else if (tipoSpeciale == "51")
                std::memcpy(speciale, "L141", 4);
            else if (conSostituto && fnIsSezioneCig17_20_23(sostituto) == 1)
                std::memcpy(speciale, sostituto, 4);
        }
        const bool conSpeciale = speciale[0] != '\0';

        p.voci.famiglia = cigor || cigos ? '1' : '2';
        Dec primo;
        if (autorizzato && !alternative && (cigor || cigst) && !(nuovoSistema && cigor))
            primo = importo;
        else if (nuovoSistema && (cigst || cigss) && !alternative &&
                 (!conSostituto || fnIsTipoEventoCigSpeciale(evento) == 0 ||
                  fnIsSezioneCig16_19_22_24(sostituto) == 1))
            primo = importo;
        if (conSpeciale) primo = Dec{};
        p.voci.collegamento = p.posta(cigor || cigos ? "L039" : "L040", primo, true, false);

        if (conSpeciale) {
            const bool sostituibile = std::string_view(speciale, 4) != "L090";
            p.posta(sostituibile && conSostituto ? sostituto : speciale, importo, false, true);
        } else if (nuovoSistema) {
            if (cigor || cigos) {
                char codice[4];
                std::memcpy(codice, "L038", 4);
                int trattenuto = 0;
                fnCodiceEventoCigSpeciale(evento, codice, &trattenuto);
                if (trattenuto == 1)
                    fnScriviEvCigTemporaneo("evcigtm2", evento, nullptr);
                else
                    p.posta(codice, importo, false, true);
            } else if (alternative) {
                const char* codice = alternativaL046 ? "L046"
                                     : alternativa391
                                         ? pds::posto(tabe.data(), te::TE_ALTERNATIVA_391)
                                         : pds::posto(tabe.data(), te::TE_ALTERNATIVA_403);
                p.posta(codice, importo, false, true);
            } else if (conSostituto && fnIsSezioneTeleCig(sostituto) == 1) {
                char codice[4];
                if (fnCodiceEventoCigSpecialeSoloTipo(evento, codice) == 1)
                    p.posta(codice, importo, false, true);
            }
        }

        // The informative items of the events of the old system without authorisation flag.
        if (!autorizzato && !nuovoSistema && (cigor || cigst)) {
            p.posta(cigor ? "G941" : "G942", importo, false, true);
            sbPostaSospensioneEventoCig(p.voci, azienda, busta, importo, '+');
        }
        if (nuovoSistema) return 1;

        // The recovery of the contributions on the supplement.
        const char* codice = nullptr;
        Dec aliquota;
        if (cigor && autorizzato) {
            const bool tipo3 = pds::inizia(contratto.data(), pds::tabco::TC_TIPO_PAGA, "3");
            codice = pds::posto(tabe.data(), tipo3 ? te::TE_RECUPERO_ORDINARIA_EDILIZIA
                                                   : te::TE_RECUPERO_ORDINARIA);
            aliquota = pds::dec(tabe.data(), tipo3 ? te::TE_ALIQUOTA_ORDINARIA_EDILIZIA
                                                   : te::TE_ALIQUOTA_ORDINARIA);
            if (!pds::dec(azienda, dt::DT_ALIQUOTA_ORDINARIA).zero())
                aliquota = pds::dec(azienda, dt::DT_ALIQUOTA_ORDINARIA);
        } else if (cigst && autorizzato) {
            codice = alternativaL046  ? "L046"
                     : alternativa391 ? pds::posto(tabe.data(), te::TE_ALTERNATIVA_391)
                     : alternativa403 ? pds::posto(tabe.data(), te::TE_ALTERNATIVA_403)
                                      : pds::posto(tabe.data(), te::TE_RECUPERO_STRAORDINARIA);
            aliquota = pds::dec(azienda, dt::DT_ALIQUOTA_STRAORDINARIA);
            if (aliquota.zero()) {
                if (statoCalcolo().avvisoAliquotaCigStraordinaria) {
                    statoCalcolo().avvisoAliquotaCigStraordinaria = false;
                    fnMessaggioAliquotaCIGMancante(azienda, ALIQUOTA_CIG_STRAORDINARIA);
                }
                codice = nullptr;
            }
        } else if (cigss || cigos) {
            codice = pds::posto(causale, pds::causa::CA_CODICE_DM10);
            aliquota = Dec::daIntero(100);
        }
        if (codice == nullptr || !pieno(codice, 4)) return 1;
        const Dec recupero = fnQuotaPercentualePositiva(importo, aliquota);
        p.posta(codice, recupero, false, false);
        if (cigor || cigst) sbPostaSospensioneEventoCig(p.voci, azienda, busta, recupero, '+');
        return 1;
    }

    if (tipo == 5) {
        // The derogation's count (its sub-kind) picks its code.
        const int conteggio = pds::intero(evento, ec::EC_SOTTOTIPO);
        if (conteggio >= te::TE_DEROGA_SOTTOTIPO.ripetizioni) return 1;
        const std::string_view tipoSpeciale = pds::testo(evento, ec::EC_TIPO_CONTRIBUZIONE);
        char aggiuntivo[5] = {};
        if (pds::inizia(evento, ec::EC_DEROGA_G811, "S") &&
            !((tipoSpeciale == "84" || tipoSpeciale == "82" || tipoSpeciale == "83") &&
              conSostituto))
            std::memcpy(aggiuntivo, "G811", 4);
        else if (fnIsTipoEventoCigSpeciale(evento) == 1 && conSostituto)
            std::memcpy(aggiuntivo, sostituto, 4);
        if (aggiuntivo[0] == '\0' && conSostituto && fnIsSezioneCig17_20_23(sostituto) == 1)
            std::memcpy(aggiuntivo, sostituto, 4);
        const bool conAggiuntivo = aggiuntivo[0] != '\0';
        const Dec netto = importo - dec(secondoImporto);

        p.voci.famiglia = '3';
        const char* codice =
            autorizzato ? pds::posto(tabe.data(), te::TE_DEROGA_SOTTOTIPO, std::max(conteggio, 0))
                        : pds::posto(tabe.data(), te::TE_DEROGA_SENZA_AUTORIZZAZIONE);
        p.voci.collegamento = p.posta(codice, conAggiuntivo ? Dec{} : netto, true, false);
        if (conAggiuntivo) {
            if (p.voci.collegamento == 0 && fnIsSezioneTeleCig(aggiuntivo) == 1)
                p.voci.collegamento = p.posta("G805", Dec{}, true, false);
            p.posta(aggiuntivo, netto, false, true);
        }
        const Dec aliquotaDeroga = pds::dec(azienda, dt::DT_ALIQUOTA_CIG);
        const char* addizionaleDeroga = pds::posto(tabe.data(), te::TE_DEROGA);
        if (!pds::inizia(evento, ec::EC_SISTEMA_MARZO_2017, "X") && autorizzato &&
            pieno(addizionaleDeroga, te::TE_DEROGA.lunghezza) && !aliquotaDeroga.zero()) {
            const Dec addizionale = fnQuotaPercentualePositiva(netto, aliquotaDeroga);
            p.posta(addizionaleDeroga, addizionale, false, true);
            sbPostaSospensioneEventoCig(p.voci, azienda, busta, addizionale, '+');
        }
        if (bustaCorrente != nullptr &&
            pds::intero(bustaCorrente, bu::BU_ANNO) == annoParametri(parametri) &&
            pds::intero(bustaCorrente, bu::BU_MESE) == meseParametri(parametri))
            sbPostaVoceCigDerogaBusta(parametri, mtele, azienda, bustaCorrente, qualifica.data(),
                                      p.voci.collegamento);
        return 1;
    }

    if ((tipo == 9 || tipo == 13) && cigor) {
        p.voci.famiglia = '4';
        p.voci.collegamento = p.posta("L039", Dec{}, true, false);
        char codice[4];
        const bool massimale = fnTestCigMassimaleUnico2022(evento) == 1;
        const pds::Campo& campo = tipo == 9 ? (massimale ? fs::FS_CODICE_PAGAMENTO_ORDINARIO_2022
                                                         : fs::FS_CODICE_PAGAMENTO_ORDINARIO)
                                            : (massimale ? fs::FS_CODICE_PAGAMENTO_SOLIDARIETA_2022
                                                         : fs::FS_CODICE_PAGAMENTO_SOLIDARIETA);
        std::memcpy(codice, pds::posto(fondo.data(), campo), sizeof codice);
        int trattenuto = 0;
        fnCodiceEventoCigSpecialeFondo(evento, fondo.data(), codice, &trattenuto);
        if (trattenuto == 1)
            fnScriviEvCigTemporaneo("evcigtm2", evento, nullptr);
        else
            p.posta(codice, importo, false, true);
    }
    return 1;
}

}  // namespace kal::filing
