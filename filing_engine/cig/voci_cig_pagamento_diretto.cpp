#include "filing_engine/cig/voci_cig_pagamento_diretto.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/cig/eventi_cig_temporanei.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/cig/messaggio_aliquota_cig.hpp"
#include "filing_engine/cig/sezioni_tele_cig.hpp"
#include "filing_engine/cig/tipi_evento_cig_contribuzione.hpp"
#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;

// The CIG event.
constexpr int EV_TIPO = 8;
constexpr int EV_DIRETTO = 10;  // 'S': paid directly
constexpr int EV_RIFERIMENTO = 41;
constexpr int EV_CODICE_RIFERIMENTO = 56;
constexpr int EV_MESE_PAGAMENTO = 230;
constexpr int EV_ANNO_PAGAMENTO = 232;
constexpr int EV_CONTEGGIO_DEROGA = 234;
constexpr int EV_AUTORIZZATO = 264;    // 'S'
constexpr int EV_NUOVO_SISTEMA = 265;  // 'X'
constexpr int EV_TESTO = 321;
constexpr int EV_ALTERNATIVA_391 = 798;
constexpr int EV_ALTERNATIVA_403 = 799;
constexpr int EV_ALTERNATIVA_L046 = 848;
constexpr int EV_DEROGA_G811 = 849;
// Company record.
constexpr int AZ_ALIQUOTA_DEROGA = 126;
constexpr int AZ_CIGST_L093 = 387;
constexpr int AZ_ALIQUOTA_ORDINARIA = 469;
constexpr int AZ_ALIQUOTA_STRAORDINARIA = 476;
constexpr int AZ_FONDO = 1189;
// Event table, record 1.
constexpr int CODICE_TABELLA_CIG = 54;
constexpr int TE_ALIQUOTA_ORDINARIA = 80;
constexpr int TE_ALIQUOTA_ORDINARIA_3 = 87;
constexpr int TE_RECUPERO_ORDINARIA = 258;
constexpr int TE_RECUPERO_ORDINARIA_3 = 262;
constexpr int TE_RECUPERO_STRAORDINARIA = 266;
constexpr int TE_DEROGA = 270;
constexpr int TE_DEROGA_ADDIZIONALE = 286;
constexpr int TE_DEROGA_NON_AUTORIZZATA = 302;
constexpr int TE_ALTERNATIVA_391 = 391;
constexpr int TE_ALTERNATIVA_403 = 403;
// Contract table.
constexpr int CODICE_TABELLA_CONTRATTI = '1';
constexpr int TC_TIPO_CONTRATTO = 111;
// Solidarity-fund record.
constexpr int FS_CODICE_TIPO_9 = 246;
constexpr int FS_CODICE_TIPO_13 = 250;
constexpr int FS_CODICE_TIPO_9_2022 = 385;
constexpr int FS_CODICE_TIPO_13_2022 = 389;
// Payslip amounts of the in-derogation supplement, and its code in the company record.
constexpr int BU_DEROGA_1 = 859;
constexpr int BU_DEROGA_2 = 440;
constexpr int AZ_CODICE_DEROGA = 133;
constexpr int AZ_CODICE_DEROGA_COLLEGATO = 1412;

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
    const Dec importo = dec(busta + BU_DEROGA_1) + dec(busta + BU_DEROGA_2);
    if (dec(busta + BU_DEROGA_1).zero() && dec(busta + BU_DEROGA_2).zero()) return;
    char codice[4];
    const bool collegato =
        collegamento != 0 && fnIsSezioneTeleCig(azienda + AZ_CODICE_DEROGA_COLLEGATO) == 1;
    std::memcpy(codice, azienda + (collegato ? AZ_CODICE_DEROGA_COLLEGATO : AZ_CODICE_DEROGA), 4);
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
    if (busta[bu::BU_GENERE.offset] == 'A' &&
        (core::caricaInt16(busta + bu::BU_NUMERO.offset) > 0 ||
         fnEsisteBustaBaseAzienda(busta,
                                  core::caricaInt16(azienda + pds::ditte::DT_DITTA.offset)) == 1))
        return 1;

    const bool daMarzo2017 = fnIsPeriodoDaMarzo2017(parametri) == 1;
    const bool nuovoSistema = daMarzo2017 && evento[EV_NUOVO_SISTEMA] == 'X';
    if (!pieno(evento + EV_RIFERIMENTO, 15)) return 0;
    if (!(evento[EV_DIRETTO] == 'S' || nuovoSistema)) return 0;
    if (core::caricaInt16(evento + EV_ANNO_PAGAMENTO) != annoParametri(parametri) ||
        core::caricaInt16(evento + EV_MESE_PAGAMENTO) != meseParametri(parametri))
        return 0;

    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    std::memcpy(contratto.data() + 1, dipendente + pds::dip::DIP_CONTRATTO.offset, 2);
    contratto[3] = dipendente[pds::dip::DIP_LIVELLO.offset];
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
    const int tipo = core::caricaInt16(evento + EV_TIPO);
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 0), tabe(LUNGHEZZA_RECORD, 0);
    if (tipo == 9 || tipo == 13) {
        if (fnLeggiFondoSolidarieta(core::caricaInt16(azienda + pds::ditte::DT_DITTA.offset),
                                    core::caricaInt16(azienda + AZ_FONDO),
                                    core::caricaInt16(busta + bu::BU_POSIZIONE_INPS.offset),
                                    fondo.data(), busta) != 1)
            return 0;
    } else if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_CIG, "/usr/pag/base/tabe",
                                                   tabe.data(), 1) != 1) {
        return 0;
    }

    // The class's first five characters: the classes of the direct payment ("CIGOR1", ...)
    // carry the same families.
    const std::string_view classe(causale + pds::causa::CA_CLASSE.offset, 5);
    const bool cigor = classe == "CIGOR", cigos = classe == "CIGOS";
    const bool cigst = classe == "CIGST", cigss = classe == "CIGSS";
    const Dec importo = dec(importoEvento);
    const char* sostituto = evento + EVENTO_CIG_CODICE_DM10;
    const bool conSostituto = pieno(sostituto, 4);
    const bool alternative = evento[EV_ALTERNATIVA_391] == 'S' ||
                             evento[EV_ALTERNATIVA_403] == 'S' ||
                             evento[EV_ALTERNATIVA_L046] == 'S';
    const bool autorizzato = evento[EV_AUTORIZZATO] == 'S';
    Poster p{{parametri, mtele, qualifica.data(), evento, '1', 0}};

    if (tipo >= 1 && tipo <= 4 && (cigor || cigos || cigst || cigss)) {
        // The special cases of the extraordinary supplement.
        char speciale[5] = {};
        if (cigst) {
            const std::string_view tipoSpeciale(evento + EVENTO_CIG_TIPO_SPECIALE, 2);
            if (azienda[AZ_CIGST_L093] == 'S')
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
                const char* codice = evento[EV_ALTERNATIVA_L046] == 'S' ? "L046"
                                     : evento[EV_ALTERNATIVA_391] == 'S'
                                         ? tabe.data() + TE_ALTERNATIVA_391
                                         : tabe.data() + TE_ALTERNATIVA_403;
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
            const bool tipo3 = contratto[TC_TIPO_CONTRATTO] == '3';
            codice = tabe.data() + (tipo3 ? TE_RECUPERO_ORDINARIA_3 : TE_RECUPERO_ORDINARIA);
            aliquota = dec(tabe.data() + (tipo3 ? TE_ALIQUOTA_ORDINARIA_3 : TE_ALIQUOTA_ORDINARIA));
            if (!dec(azienda + AZ_ALIQUOTA_ORDINARIA).zero())
                aliquota = dec(azienda + AZ_ALIQUOTA_ORDINARIA);
        } else if (cigst && autorizzato) {
            codice = evento[EV_ALTERNATIVA_L046] == 'S'  ? "L046"
                     : evento[EV_ALTERNATIVA_391] == 'S' ? tabe.data() + TE_ALTERNATIVA_391
                     : evento[EV_ALTERNATIVA_403] == 'S' ? tabe.data() + TE_ALTERNATIVA_403
                                                         : tabe.data() + TE_RECUPERO_STRAORDINARIA;
            aliquota = dec(azienda + AZ_ALIQUOTA_STRAORDINARIA);
            if (aliquota.zero()) {
                if (statoCalcolo().avvisoAliquotaCigStraordinaria) {
                    statoCalcolo().avvisoAliquotaCigStraordinaria = false;
                    fnMessaggioAliquotaCIGMancante(azienda, ALIQUOTA_CIG_STRAORDINARIA);
                }
                codice = nullptr;
            }
        } else if (cigss || cigos) {
            codice = causale + pds::causa::CA_CODICE_DM10.offset;
            aliquota = Dec::daIntero(100);
        }
        if (codice == nullptr || !pieno(codice, 4)) return 1;
        const Dec recupero = fnQuotaPercentualePositiva(importo, aliquota);
        p.posta(codice, recupero, false, false);
        if (cigor || cigst) sbPostaSospensioneEventoCig(p.voci, azienda, busta, recupero, '+');
        return 1;
    }

    if (tipo == 5) {
        const int conteggio = core::caricaInt16(evento + EV_CONTEGGIO_DEROGA);
        if (conteggio > 3) return 1;
        const std::string_view tipoSpeciale(evento + EVENTO_CIG_TIPO_SPECIALE, 2);
        char aggiuntivo[5] = {};
        if (evento[EV_DEROGA_G811] == 'S' &&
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
        const char* codice = tabe.data() + (autorizzato ? TE_DEROGA + 4 * std::max(conteggio, 0)
                                                        : TE_DEROGA_NON_AUTORIZZATA);
        p.voci.collegamento = p.posta(codice, conAggiuntivo ? Dec{} : netto, true, false);
        if (conAggiuntivo) {
            if (p.voci.collegamento == 0 && fnIsSezioneTeleCig(aggiuntivo) == 1)
                p.voci.collegamento = p.posta("G805", Dec{}, true, false);
            p.posta(aggiuntivo, netto, false, true);
        }
        const Dec aliquotaDeroga = dec(azienda + AZ_ALIQUOTA_DEROGA);
        if (evento[EV_NUOVO_SISTEMA] != 'X' && autorizzato &&
            pieno(tabe.data() + TE_DEROGA_ADDIZIONALE, 4) && !aliquotaDeroga.zero()) {
            const Dec addizionale = fnQuotaPercentualePositiva(netto, aliquotaDeroga);
            p.posta(tabe.data() + TE_DEROGA_ADDIZIONALE, addizionale, false, true);
            sbPostaSospensioneEventoCig(p.voci, azienda, busta, addizionale, '+');
        }
        if (bustaCorrente != nullptr &&
            core::caricaInt16(bustaCorrente + bu::BU_ANNO.offset) == annoParametri(parametri) &&
            core::caricaInt16(bustaCorrente + bu::BU_MESE.offset) == meseParametri(parametri))
            sbPostaVoceCigDerogaBusta(parametri, mtele, azienda, bustaCorrente, qualifica.data(),
                                      p.voci.collegamento);
        return 1;
    }

    if ((tipo == 9 || tipo == 13) && cigor) {
        p.voci.famiglia = '4';
        p.voci.collegamento = p.posta("L039", Dec{}, true, false);
        char codice[4];
        const bool massimale = fnTestCigMassimaleUnico2022(evento) == 1;
        std::memcpy(
            codice,
            fondo.data() + (tipo == 9 ? (massimale ? FS_CODICE_TIPO_9_2022 : FS_CODICE_TIPO_9)
                                      : (massimale ? FS_CODICE_TIPO_13_2022 : FS_CODICE_TIPO_13)),
            4);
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
