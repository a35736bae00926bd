#include "filing_engine/reliefs/recupero_r668.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/employees/busta_conguaglio_periodo.hpp"
#include "filing_engine/employees/dati_retributivi.hpp"
#include "filing_engine/employees/ricerche_buste.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int LUNGHEZZA_POSIZIONE_INPS = 2048;
constexpr int INDICATORE_R668 = 47;
constexpr int TIPO_ESONERO_R668 = 6;

// Supplementary employee data: the recovery plan.
constexpr int SU_PIANO = 1732;
constexpr int SU_DA_MESE = 1733;
constexpr int SU_DA_ANNO = 1735;
constexpr int SU_A_MESE = 1737;
constexpr int SU_A_ANNO = 1739;
constexpr int SU_MASSIMO = 1741;
constexpr int SU_PERCENTUALE = 1748;
constexpr int SU_ARRETRATO_DA_MESE = 1755;
constexpr int SU_ARRETRATO_DA_ANNO = 1757;
constexpr int SU_ARRETRATO_A_MESE = 1759;
constexpr int SU_ARRETRATO_A_ANNO = 1761;
constexpr int SU_SENZA_FONDO = 439;
// Worker's tele_r record.
constexpr int TR_IMPONIBILE = 82;
constexpr int TR_DOVUTO = 811;
constexpr int TR_RECUPERATO = 1651;
constexpr int TR_PARTI[] = {1581, 1588, 1595, 1602, 1609};  // A, B, E, D, C
constexpr int TR_TIPO_ESONERO = 1692;
// Worker's mtele record.
constexpr int MT_MESE = 2;
constexpr int MT_ANNO = 4;
constexpr int MT_POSIZIONE = 6;
constexpr int MT_LAVORATORE = 16;
constexpr int MT_PROGRESSIVO = 32;
constexpr int MT_QUALIFICA = 200;
// Payslip.
constexpr int BU_DIPENDENTE = 3;
constexpr int BU_GENERE = 7;
constexpr int BU_NUMERO = 8;
constexpr int BU_BASE_AB = 698;
constexpr int BU_BASE_CIL = 437;
constexpr int BU_QUALIFICA_AB = 1747;
constexpr int BU_QUALIFICA_CIL = 571;
constexpr int BU_POSIZIONE_CIL = 10;
// New-adjustment data.
constexpr int NC_ALIQUOTA = 1626;
constexpr int NC_IMPORTO = 1640;
// Qualification record.
constexpr int QU_ALIQUOTA = 93;
constexpr int QU_ALIQUOTA_2 = 405;
// Company record: its solidarity-fund code.
constexpr int AZ_FONDO = 1189;
// tele_s: amount of the "G" items.
constexpr int TS_IMPORTO = 109;

constexpr int NOVEMBRE_2017 = 2017 * 12 + 11;
constexpr int DICEMBRE_2017 = 2017 * 12 + 12;
constexpr int GENNAIO_2018 = 2018 * 12 + 1;

Dec decimale(const char* r, int o) {
    return Dec::carica(r + o, LD);
}
int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
bool baseAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool cessazione(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// Periods as year x 12 + month.
int periodo(const char* r, int offsetMese, int offsetAnno) {
    return intero(r, offsetAnno) * 12 + intero(r, offsetMese);
}

bool leggiTeleR(int azienda, const char* mtele, char* teleR) {
    return fnAccessoRecordTeleR(azienda, mtele, teleR, mtele[1], ACCESSO_LEGGI) == 0;
}

// The holiday and leave items and the balance of items 10527 and 10526 of a payslip.
Dec ferieESaldo(const char* parametri, const char* busta, Dec* ferie, Dec* saldo) {
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    char f[LD], s[LD];
    Dec{}.salva(f, LD);
    Dec{}.salva(s, LD);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) == 0) {
        fnSommaCausaliFeriePermessi(causali.data(), f);
        sbSaldoCausali10527_10526(parametri, busta, causali.data(), s);
    }
    *ferie = Dec::carica(f, LD);
    *saldo = Dec::carica(s, LD);
    return *ferie + *saldo;
}

// The walk of the worker's payslips of the month that gives the first part (E) and the second
// part (D) of the amount.
struct VisitaR668 {
    const char* parametri = nullptr;
    const char* recordAzienda = nullptr;
    const char* supplementari = nullptr;
    const char* mtele = nullptr;
    const char* riferimento = nullptr;  // the payslip in work, with the store flag
    Dec primaParte, secondaParte;
    bool interrotta = false;
};

// Whether the visited payslip belongs to the declaration record of the walk (its new-adjustment
// data read into `conguaglio`).
bool stessoRapporto(const VisitaR668& v, const char* busta, const char* posizione,
                    char* conguaglio) {
    return lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio, lf::MODO_LEGGI, 0) == 0 &&
           fnIsBustaAltroRapportoDenuncia(v.parametri, nullptr, v.mtele, busta, conguaglio,
                                          posizione) == 0;
}

int fnVisitaBustaR668(char* busta, void* dati) {
    auto& v = *static_cast<VisitaR668*>(dati);
    const int azienda = aziendaParametri(v.parametri);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return 1;
    const char genere = busta[BU_GENERE];
    std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    bool conConguaglio = false;
    if (v.riferimento != nullptr) {
        const char rif = v.riferimento[BU_GENERE];
        const int numero = intero(busta, BU_NUMERO);
        const int numeroRif = intero(v.riferimento, BU_NUMERO);
        if (genere == 'B' && (rif == 'A' || (rif == 'B' && numero > numeroRif))) {
            if (stessoRapporto(v, busta, posizione.data(), conguaglio.data())) {
                v.interrotta = true;
                return 2;
            }
            return 1;
        }
        if ((genere == 'A' && rif == 'B') || (genere == 'B' && rif == 'B' && numero < numeroRif)) {
            if (!stessoRapporto(v, busta, posizione.data(), conguaglio.data())) return 1;
            conConguaglio = true;
        }
    }
    if (!conConguaglio && baseAB(genere))
        conConguaglio = lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(),
                                                               lf::MODO_LEGGI, 0) == 0;

    Dec ferie, saldo;
    if (baseAB(genere)) {
        ferieESaldo(v.parametri, busta, &ferie, &saldo);
        if (conConguaglio) {
            const Dec aliquota = decimale(conguaglio.data(), NC_ALIQUOTA);
            v.primaParte += arrotondatoValuta(percento(ferie, aliquota)) +
                            arrotondatoValuta(percento(saldo, aliquota)) +
                            decimale(conguaglio.data(), NC_IMPORTO);
        }
    } else if (cessazione(genere) && v.supplementari[SU_SENZA_FONDO] != 'S') {
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(azienda, intero(v.recordAzienda, AZ_FONDO),
                                    intero(busta, BU_POSIZIONE_CIL), fondo.data(), busta) == 1) {
            char aliquota[LD];
            Dec{}.salva(aliquota, LD);
            sbCalcolaAliquoteContributive(busta, v.parametri, aliquota, nullptr, nullptr, nullptr,
                                          fondo.data());
            v.primaParte += percento(decimale(busta, BU_BASE_CIL), Dec::carica(aliquota, LD));
        }
    }
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    if (fnPreparaDatiQualifica(busta, conConguaglio ? conguaglio.data() : nullptr,
                               qualifica.data()) == 1) {
        const Dec aliquota = decimale(qualifica.data(), QU_ALIQUOTA_2);
        if (!aliquota.zero()) {
            v.secondaParte +=
                percento(decimale(busta, baseAB(genere) ? BU_BASE_AB : BU_BASE_CIL), aliquota);
            if (baseAB(genere)) v.secondaParte += percento(ferie + saldo, aliquota);
        }
    }
    return 1;
}

// The qualification of the mtele record, in the version of the payslip's period.
bool qualificaRecord(const char* busta, const char* nuovoConguaglio, const char* mtele,
                     char* qualifica) {
    std::vector<char> copia(busta, busta + lf::LUNGHEZZA_RECORD_BUSTA);
    const int offset = baseAB(busta[BU_GENERE]) ? BU_QUALIFICA_AB : BU_QUALIFICA_CIL;
    std::memcpy(copia.data() + offset, mtele + MT_QUALIFICA, 2);
    return fnPreparaDatiQualifica(copia.data(), nuovoConguaglio, qualifica) == 1;
}

// Posts the code with the amount for the worker, with the payslip's days and qualification.
void postaVoce(const char* parametri, const char* mtele, const char* busta,
               const char* nuovoConguaglio, const char* codice, Dec importo) {
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    auto v = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(v.get(), parametri, mtele);
    std::memcpy(v->Codice, codice, 4);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1)
        v->RecordQualifica = qualifica.data();
    sbImpostaGiorniImportoVoce(v.get(), busta);
    importo.salva(v->Importo, LD);
    if (fnRegistraCodicePostato(v->Codice) == 0) v->NumeroLavoratori = 1;
    fnPostaVoceDM10(v.get());
}

void sbRecuperoR668Arretrato(const char* parametri, const char* recordAzienda,
                             const char* supplementari, const char* busta,
                             const char* nuovoConguaglio, const char* mtele, char* teleR) {
    const int azienda = aziendaParametri(parametri);
    const int corrente = annoParametri(parametri) * 12 + meseParametri(parametri);
    if (corrente != NOVEMBRE_2017 && corrente != DICEMBRE_2017 && corrente != GENNAIO_2018) return;
    int esaminato = NOVEMBRE_2017;
    if (corrente == GENNAIO_2018) {
        if (fnEsisteR668AltroProgressivo(parametri, mtele, 11, 2017) > 0) return;
        esaminato = DICEMBRE_2017;
    }
    if (fnEsisteR668AltroProgressivo(parametri, mtele, (esaminato - 1) % 12 + 1,
                                     (esaminato - 1) / 12) > 0)
        return;
    {
        char percorso[64];
        std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/mtele", azienda);
        isam::ArchivioAperto archivio(percorso, 'r', 'm');
        if (!archivio) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                                 percorso);
            return;
        }
    }
    const int da = periodo(supplementari, SU_ARRETRATO_DA_MESE, SU_ARRETRATO_DA_ANNO);
    const int a = periodo(supplementari, SU_ARRETRATO_A_MESE, SU_ARRETRATO_A_ANNO);
    const std::string tipo(mtele, 2);
    const std::string lavoratore(mtele + MT_LAVORATORE, 16);
    Dec totale;
    for (int p = da; p <= a; ++p) {
        const int anno = (p - 1) / 12, mese = (p - 1) % 12 + 1;
        std::vector<char> record(LUNGHEZZA_MTELE, '\0');
        for (int progressivo = 1;
             fnCercaRecordMtele(azienda, tipo.c_str(), anno, mese, nullptr, lavoratore.c_str(),
                                progressivo, record.data()) == 1;
             ++progressivo) {
            std::vector<char> teleRPeriodo(LUNGHEZZA_LAVORO_TELE_R, '\0');
            if (!leggiTeleR(azienda, record.data(), teleRPeriodo.data())) continue;
            std::vector<char> trovata(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
            std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
            const char* b = busta;
            const char* nc = nuovoConguaglio;
            if (fnCercaBustaConguaglioPeriodo(parametri, azienda, intero(busta, BU_DIPENDENTE),
                                              record.data(), trovata.data()) == 1) {
                if (lf::fnLAVAccessoDatiNuovoConguaglioW32(trovata.data(), conguaglio.data(),
                                                           lf::MODO_LEGGI, 0) != 0)
                    continue;
                b = trovata.data();
                nc = conguaglio.data();
            }
            totale += fnImportoR668Busta(parametri, recordAzienda, supplementari, b, nc,
                                         record.data(), teleRPeriodo.data(), false);
        }
    }
    if (totale.zero()) return;
    totale = std::min(totale, decimale(supplementari, SU_MASSIMO));
    postaVoce(parametri, mtele, busta, nuovoConguaglio, "R668", totale);
    (decimale(teleR, TR_RECUPERATO) + totale).salva(teleR + TR_RECUPERATO, LD);
}

void sbRecuperoR668Mensile(const char* parametri, const char* recordAzienda,
                           const char* supplementari, const char* busta,
                           const char* nuovoConguaglio, const char* mtele, char* teleR) {
    if (supplementari[SU_PIANO] != 'S') return;
    const int azienda = aziendaParametri(parametri);
    Dec quota = fnImportoR668Busta(parametri, recordAzienda, supplementari, busta, nuovoConguaglio,
                                   mtele, teleR, true);
    if (quota.zero()) return;
    core::salvaInt16(teleR + TR_TIPO_ESONERO, TIPO_ESONERO_R668);
    const Dec massimo = decimale(supplementari, SU_MASSIMO);
    const Dec giaRecuperato = decimale(teleR, TR_RECUPERATO);
    Dec recuperato = giaRecuperato + quota;
    if (recuperato > massimo) {
        quota = massimo - giaRecuperato;
        recuperato = massimo;
    }
    recuperato.salva(teleR + TR_RECUPERATO, LD);
    const Dec dovuto = decimale(teleR, TR_DOVUTO);
    const Dec residuo = std::max(dovuto - quota, Dec{});
    residuo.salva(teleR + TR_DOVUTO, LD);
    char riduzione[LD];
    (residuo - dovuto).salva(riduzione, LD);
    fnAggiornaRilSal(parametri, "10  ", riduzione, mtele);
    fnAccessoRecordTeleR(azienda, mtele, teleR, mtele[1], ACCESSO_SCRIVI);
    postaVoce(parametri, mtele, busta, nuovoConguaglio, "*E06", quota);
    leggiTeleR(azienda, mtele, teleR);
}

}  // namespace

void sbRiportaRecuperatoR668(int azienda, const char* mtele, char* destinazione) {
    const int anno = intero(mtele, MT_ANNO), mese = intero(mtele, MT_MESE);
    const int precedente = anno * 12 + mese - 1;
    const std::string lavoratore(mtele + MT_LAVORATORE, 16);
    std::vector<char> record(LUNGHEZZA_MTELE, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int progressivo = 1;
         fnCercaRecordMteleDC(azienda, (precedente - 1) / 12, (precedente - 1) % 12 + 1, nullptr,
                              lavoratore.c_str(), progressivo, record.data()) == 1 &&
         leggiTeleR(azienda, record.data(), teleR.data());
         ++progressivo)
        std::memcpy(destinazione, teleR.data() + TR_RECUPERATO, LD);
    const int proprio = intero(mtele, MT_PROGRESSIVO);
    for (int progressivo = 1; progressivo < proprio &&
                              fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore.c_str(),
                                                   progressivo, record.data()) == 1 &&
                              leggiTeleR(azienda, record.data(), teleR.data());
         ++progressivo)
        std::memcpy(destinazione, teleR.data() + TR_RECUPERATO, LD);
}

void sbImportoR668Busta(const char* parametri, const char* recordAzienda, const char* supplementari,
                        const char* busta, const char* nuovoConguaglio, const char* mtele,
                        char* teleR, char* importi, bool memorizza) {
    Dec parti[IMPORTI_R668];
    const auto salvaImporti = [&] {
        for (int k = 0; k < IMPORTI_R668; ++k)
            parti[k].salva(importi + LD * k, LD);
    };
    salvaImporti();
    VisitaR668 v;
    v.parametri = parametri;
    v.recordAzienda = recordAzienda;
    v.supplementari = supplementari;
    v.mtele = mtele;
    v.riferimento = memorizza ? busta : nullptr;
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        intero(mtele, MT_ANNO), intero(mtele, MT_MESE), intero(busta, BU_DIPENDENTE), "ABCIL", 0,
        intero(mtele, MT_MESE), ' ', 0, 0, fnVisitaBustaR668, &v);
    if (v.interrotta) return;
    const Dec imponibile = decimale(teleR, TR_IMPONIBILE);
    const Dec percentuale = decimale(supplementari, SU_PERCENTUALE);
    Dec& risultato = parti[R668_RISULTATO];
    if (!percentuale.zero()) {
        risultato = percento(imponibile, percentuale);
        parti[R668_DOVUTO] = arrotondatoValuta(risultato);
    } else {
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        qualificaRecord(busta, nuovoConguaglio, mtele, qualifica.data());
        const Dec dovuto = decimale(teleR, TR_DOVUTO);
        const Dec partiAliquota =
            arrotondatoValuta(percento(imponibile, decimale(qualifica.data(), QU_ALIQUOTA)));
        char sezione[LD];
        Dec{}.salva(sezione, LD);
        const int32_t offsetTeleS[] = {TS_IMPORTO};
        fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, aziendaParametri(parametri),
                                    mtele[1], intero(mtele, MT_ANNO), intero(mtele, MT_MESE),
                                    mtele + MT_POSIZIONE, mtele + MT_LAVORATORE,
                                    intero(mtele, MT_PROGRESSIVO), -1, sezione, 0, 1);
        const Dec vociSezione = Dec::carica(sezione, LD);
        const Dec prima = arrotondatoValuta(v.primaParte);
        const Dec seconda = arrotondatoValuta(v.secondaParte);
        parti[R668_DOVUTO] = dovuto;
        parti[R668_PARTE_ALIQUOTA] = partiAliquota;
        parti[R668_VOCI_SEZIONE] = vociSezione;
        parti[R668_SECONDA_PARTE] = seconda;
        parti[R668_PRIMA_PARTE] = prima;
        if (memorizza) {
            const Dec tenute[] = {dovuto, partiAliquota, prima, seconda, vociSezione};
            for (int k = 0; k < 5; ++k)
                tenute[k].salva(teleR + TR_PARTI[k], LD);
        }
        risultato = std::max(dovuto - partiAliquota - prima - seconda - vociSezione, Dec{});
    }
    if (!risultato.zero()) risultato = arrotondatoValuta(percento(risultato, Dec::daIntero(80)));
    salvaImporti();
}

Dec fnImportoR668Busta(const char* parametri, const char* recordAzienda, const char* supplementari,
                       const char* busta, const char* nuovoConguaglio, const char* mtele,
                       char* teleR, bool memorizza) {
    char importi[IMPORTI_R668 * LD];
    sbImportoR668Busta(parametri, recordAzienda, supplementari, busta, nuovoConguaglio, mtele,
                       teleR, importi, memorizza);
    return Dec::carica(importi + LD * R668_RISULTATO, LD);
}

int fnEsisteR668AltroProgressivo(const char* parametri, const char* mtele, int mese, int anno) {
    const int azienda = aziendaParametri(parametri);
    const bool stessoPeriodo = anno == annoParametri(parametri) && mese == meseParametri(parametri);
    const int proprio = intero(mtele, MT_PROGRESSIVO);
    const std::string lavoratore(mtele + MT_LAVORATORE, 16);
    std::vector<char> record(LUNGHEZZA_MTELE, '\0');
    for (int progressivo = 1; fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore.c_str(),
                                                   progressivo, record.data()) == 1;
         ++progressivo) {
        if (stessoPeriodo && progressivo >= proprio) break;
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), parametri, record.data());
        std::memcpy(v->Codice, "R668", 4);
        v->Anno = anno;
        v->Mese = mese;
        if (fnLeggiVoceDM10Archivio(v.get()) == 1) return 1;
    }
    return 0;
}

int fnRecuperoR668(const char* parametri, const char* recordAzienda, const char* supplementari,
                   const char* busta, const char* nuovoConguaglio, const char* mtele, char* teleR) {
    if (parametri == nullptr || recordAzienda == nullptr || supplementari == nullptr ||
        busta == nullptr || mtele == nullptr || teleR == nullptr)
        return 0;
    if (supplementari[SU_PIANO] != 'S') return 0;
    const int corrente = annoParametri(parametri) * 12 + meseParametri(parametri);
    const int da = periodo(supplementari, SU_DA_MESE, SU_DA_ANNO);
    const int a = periodo(supplementari, SU_A_MESE, SU_A_ANNO);
    if (corrente < da || corrente > a) return 0;
    const int azienda = aziendaParametri(parametri);
    sbRiportaRecuperatoR668(azienda, mtele, teleR + TR_RECUPERATO);

    const int fineArretrato = periodo(supplementari, SU_ARRETRATO_A_MESE, SU_ARRETRATO_A_ANNO);
    const bool conArretrato = intero(supplementari, SU_ARRETRATO_DA_MESE) != 0 &&
                              intero(supplementari, SU_ARRETRATO_DA_ANNO) != 0 &&
                              intero(supplementari, SU_ARRETRATO_A_MESE) != 0 &&
                              intero(supplementari, SU_ARRETRATO_A_ANNO) != 0;
    const char genere = busta[BU_GENERE];
    const bool principale =
        intero(busta, BU_NUMERO) == 0 &&
        (genere == 'B' || (genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0));
    if (conArretrato && principale)
        sbRecuperoR668Arretrato(parametri, recordAzienda, supplementari, busta, nuovoConguaglio,
                                mtele, teleR);
    if (corrente > fineArretrato && corrente <= a &&
        decimale(teleR, TR_RECUPERATO) < decimale(supplementari, SU_MASSIMO))
        sbRecuperoR668Mensile(parametri, recordAzienda, supplementari, busta, nuovoConguaglio,
                              mtele, teleR);
    if (decimale(teleR, TR_RECUPERATO).zero()) return 0;
    IndicatoriSezioniLavoratore[INDICATORE_R668] = 'S';
    return 1;
}

}  // namespace kal::filing
