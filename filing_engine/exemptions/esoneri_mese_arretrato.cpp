#include "filing_engine/exemptions/esoneri_mese_arretrato.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/busta_conguaglio_periodo.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/exemptions/busta_rapporto_assunzione.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_arretrati.hpp"
#include "filing_engine/exemptions/esoneri_arretrati_mese.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/exemptions/esoneri_importi.hpp"
#include "filing_engine/exemptions/esoneri_opzioni.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/exemptions/percentuale_part_time_esonero.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/aliquota_fondo_busta.hpp"
#include "filing_engine/tfr_funds/aliquote_fondo_periodo.hpp"
#include "filing_engine/tfr_funds/forza_media_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace lf = labor::files;
namespace mt = pds::mtele;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace fs = pds::fonsol;
namespace tr = pds::tele_r;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
namespace tp = pds::tele_p;
namespace par = pds::parametri;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;

// The qualification table read as of a period.
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int LETTURA_QUALIFICA = 1;
constexpr int LETTURA_QUALIFICA_PERIODO = 3;

bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
int mesi(int anno, int m) {
    return anno * 12 + m;
}
bool annuale(int tipo) {
    return tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39;
}
Dec troncato(Dec valore) {
    return valore.arrotondato(2, core::ModoArrotondamento::Difetto);
}
Dec diviso(Dec a, int b) {
    return b != 0 ? Dec::dividi(a, Dec::daIntero(b)) : Dec{};
}
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
Dec campo7(const char* c) {
    return Dec::carica(c, LD);
}
Dec minimo(Dec a, Dec b) {
    return a < b ? a : b;
}

// Walks the worker's mtele "DC" records of a month (progressive 1, 2, ... while found).
template <class Visita>
void perRecordDelMese(int azienda, int anno, int m, const char* lavoratore, Visita&& visita) {
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, m, nullptr, lavoratore, p, record.data()) == 1; ++p)
        if (!visita(record.data(), p)) break;
}

// The carry of the last of the worker's records of the month before the run's month.
Dec riportoMesePrecedente(const char* parametri, const char* lavoratore) {
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    int mp = 0, ap = 0;
    sbMeseAnnoPrecedente(pds::intero(parametri, par::PAR_MESE),
                         pds::intero(parametri, par::PAR_ANNO), &mp, &ap);
    Dec riporto;
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    perRecordDelMese(azienda, ap, mp, lavoratore, [&](const char* r, int) {
        if (fnAccessoRecordTeleR(azienda, r, teleR.data(), r[1], ACCESSO_LEGGI) != 0) return false;
        riporto = pds::dec(teleR.data(), tr::TR_RIPORTO_ESONERO);
        return true;
    });
    return riporto;
}

// The carry the group starts from: the previous group's carry, or the previous month's.
Dec riportoIniziale(const char* parametri, const char* lavoratore, const char* teleR, int tipo,
                    int m) {
    if (m == 1) return Dec{};
    if (m == 2 || m == 3 || m == 6) return decimale(teleR, fnOffsetImportoEvento5(m - 1));
    if (m >= 11) return decimale(teleR, fnOffsetImportoEvento5(m));
    if (m == 4 && tipo == 5) return decimale(teleR, fnOffsetImportoEvento5(3));
    const int maschera = 1 << (m - 2);
    if (fnHaImportiEventi(teleR, maschera, 0) != 0)
        return decimale(teleR, fnOffsetImportoEvento5(m - 1));
    return riportoMesePrecedente(parametri, lavoratore);
}

// The applied amounts of group `m` (for March of the run's year the month's own) of the
// worker's records of the months from `daMese` to the month before the run's.
Dec applicatiMesiSuccessivi(const char* parametri, const char* lavoratore, int m, int daMese) {
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    const int fino = pds::intero(parametri, par::PAR_MESE) - 1;
    Dec totale;
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int mese = daMese; mese <= fino; ++mese)
        perRecordDelMese(azienda, anno, mese, lavoratore, [&](const char* r, int) {
            if (fnAccessoRecordTeleR(azienda, r, teleR.data(), r[1], ACCESSO_LEGGI) != 0)
                return false;
            totale += (m == 3 && mese == 3) ? pds::dec(teleR, tr::TR_APPLICATO_ESONERO)
                                            : decimale(teleR.data(), fnOffsetImportoEvento3(m));
            return true;
        });
    return totale;
}

// The qualification of a worker record of the month (its code at 200): for a base or additional
// payslip in work, as of the base payslip of the record's period and its new-adjustment data (the
// payslip in work when there is none); for kinds C, I and L as of the payslip's date.
bool qualificaDelRecord(const char* parametri, int azienda, const char* busta,
                        const char* nuovoConguaglio, const char* recordLavoratore,
                        char* qualifica) {
    std::memset(qualifica, 0, LUNGHEZZA_RECORD);
    const char genere = pds::posto(busta, bu::BU_GENERE)[0];
    int modo = LETTURA_QUALIFICA;
    if (genere == 'A' || genere == 'B') {
        std::vector<char> periodo(LUNGHEZZA_RECORD, '\0');
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        const char* b = busta;
        const char* nc = nuovoConguaglio;
        if (fnCercaBustaConguaglioPeriodo(parametri, azienda, pds::intero(busta, bu::BU_DIPENDENTE),
                                          recordLavoratore, periodo.data()) == 1 &&
            lf::fnLAVAccessoDatiNuovoConguaglioW32(periodo.data(), conguaglio.data(),
                                                   lf::MODO_LEGGI, 0) == 0) {
            b = periodo.data();
            nc = conguaglio.data();
        }
        std::memcpy(pds::posto(qualifica, tq::TQ_DATA_PERIODO), pds::posto(b, bu::BU_DATA), 4);
        if (nc != nullptr) {
            std::memcpy(pds::posto(qualifica, tq::TQ_CONGUAGLIO_166),
                        pds::posto(nc, ab::AB_CONGUAGLIO_166), 2);
            std::memcpy(pds::posto(qualifica, tq::TQ_CONGUAGLIO_168),
                        pds::posto(nc, ab::AB_CONGUAGLIO_168), 2);
        }
        modo = LETTURA_QUALIFICA_PERIODO;
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        std::memcpy(pds::posto(qualifica, tq::TQ_DATA_PERIODO), pds::posto(busta, bu::BU_DATA_CIL),
                    4);
    }
    const int codice = pds::intero(recordLavoratore, mt::MT_QUALIFICA);
    pds::setIntero(qualifica, tq::TQ_CODICE, static_cast<int16_t>(codice));
    return labor::svc4::LeggiArchivioLire_Euro(codice, modo, CODICE_TABELLA_QUALIFICHE,
                                               "/usr/pag/base/tabqu", qualifica, 1) == 1;
}

// The kinds 42 and 43: the claim of the month and the second exemption of kind 43.
void esonero4243(const char* parametri, const char* recordAzienda, const char* dipendente,
                 const char* datiSupplementari, const char* busta, const char* nuovoConguaglio,
                 const char* recordLavoratore, char* teleR, int anno, int m, const char* archivio,
                 int passante, int tipo) {
    std::vector<char> datiC(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return;
    int32_t fine = pds::data(datiSupplementari, da::DA_FINE_ESONERO);
    const int tipoC = pds::intero(datiC.data(), dc::DC_TIPO_SECONDO_ESONERO);
    if (tipo == 43) {
        const int32_t assunzione = pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE);
        fine = 0;
        if (assunzione > 0) {
            const core::DataCivile d = core::dataDaNumero(assunzione);
            int mm = d.mese, aa = d.anno;
            for (int i = 0; i < 12; ++i)
                sbMeseSuccessivo(mm, aa, &mm, &aa);
            fine = core::numeroGiorno(aa, mm, std::min(d.giorno, fnGiorniMese(mm, aa))) - 1 +
                   pds::intero(datiSupplementari,
                               tipoC == 4 || tipoC == 6 ? da::DA_GIORNI_514 : da::DA_GIORNI_518);
        }
    }
    const core::DataCivile f = core::dataDaNumero(fine);
    if (fine > 0 && mesi(anno, m) <= mesi(f.anno, f.mese))
        fnPostaEsoneroArretratoTeleRV(parametri, recordLavoratore, teleR, datiSupplementari, m,
                                      anno, 1);
    if (tipo == 42 || anno != 2023 || m != 6 || (tipoC != 30 && tipoC != 31)) return;
    const std::vector<char> copia = fnDatiSecondoEsonero(datiSupplementari, datiC.data());
    // A second exemption of kind 42 or 43 would come back here: it is not computed again.
    const int secondo = fnTipoEsoneroDipendente(copia.data());
    if (secondo == 42 || secondo == 43) return;
    sbEsoneroArretratoMese(parametri, recordAzienda, dipendente, copia.data(), busta,
                           nuovoConguaglio, recordLavoratore, teleR, anno, m, archivio, passante);
}

// The incentives of the worker's records of the month for the kinds of 2021-2023.
struct IncentiviMese {
    Dec t1, t2, t3, t4, desu;
};
IncentiviMese incentiviFamiglia(const char* parametri, const char* dipendente,
                                const char* datiSupplementari, int tipo, int anno, int m) {
    IncentiviMese i;
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    perRecordDelMese(
        azienda, anno, m, pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
        [&](const char* r, int p) {
            const char* lav = pds::posto(r, mt::MT_LAVORATORE);
            auto gruppo = [&](int g, bool entrambi) {
                char a[LD] = {};
                char b[LD] = {};
                Dec{}.salva(a, LD);
                Dec{}.salva(b, LD);
                fnCercaCodiceIncentivoGruppo(azienda, anno, m, lav, p, a, b, g);
                return campo7(a) + (entrambi ? campo7(b) : Dec{});
            };
            i.t1 += gruppo(1, true);
            const bool conta =
                annuale(tipo)
                    ? fnBustaRapportoDopoAssunzione(parametri, dipendente, datiSupplementari, r) ==
                          1
                    : std::memcmp(pds::posto(r, mt::MT_TIPO_CONTRIBUZIONE), "55", 2) != 0 &&
                          pds::posto(r, mt::MT_TEMPO_DETERMINATO)[0] == 'I';
            if (!conta) return true;
            i.t2 += gruppo(2, true);
            i.t3 += gruppo(3, true);
            i.t4 += gruppo(4, false);
            char meseProprio[LD] = {};
            char altri[LD] = {};
            Dec{}.salva(meseProprio, LD);
            Dec{}.salva(altri, LD);
            fnLeggiVociEsoneroTeleRV(azienda, anno, m, pds::posto(r, mt::MT_POSIZIONE), lav, p, -1,
                                     nullptr, meseProprio, nullptr, nullptr);
            i.t4 += campo7(meseProprio);
            if (mesi(anno, m) >= mesi(2022, 7)) {
                Dec{}.salva(meseProprio, LD);
                fnLeggiVociEsoneroTeleRV(azienda, anno, m, pds::posto(r, mt::MT_POSIZIONE), lav, p,
                                         -1, "DESU", meseProprio, altri, nullptr);
                i.desu += campo7(meseProprio) + campo7(altri);
            }
            return true;
        });
    return i;
}

Dec totalePrincipale(int azienda, int anno, int m, const char* lavoratore, int progressivo) {
    char a[LD] = {};
    char b[LD] = {};
    fnTotaleIncentiviGruppoPrincipale(azienda, anno, m, lavoratore, progressivo, a, b);
    return campo7(a);
}

void posta(const char* parametri, const char* recordLavoratore, const char* datiSupplementari,
           const char* busta, const char* nuovoConguaglio, int tipo, const char* codice,
           Dec valore) {
    char campo[LD];
    valore.salva(campo, LD);
    sbPostaEsoneroBusta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio,
                        tipo, codice, campo);
}

}  // namespace

void sbEsoneroArretratoMese(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* datiSupplementari,
                            const char* busta, const char* nuovoConguaglio,
                            const char* recordLavoratore, char* teleR, int anno, int m,
                            const char* archivio, int passante) {
    if (parametri == nullptr || dipendente == nullptr || datiSupplementari == nullptr ||
        busta == nullptr || recordLavoratore == nullptr || teleR == nullptr || m < 1 || m > 12)
        return;
    if (pds::posto(datiSupplementari, da::DA_ESONERO_PRESENTE)[0] != 'S') return;
    const int32_t fineEsonero = pds::data(datiSupplementari, da::DA_FINE_ESONERO);
    const core::DataCivile fe = core::dataDaNumero(fineEsonero);
    if (fineEsonero <= 0 || mesi(anno, m) > mesi(fe.anno, fe.mese)) return;
    int tipo = fnTipoEsoneroDipendente(datiSupplementari);
    pds::setIntero(teleR, tr::TR_TIPO_ESONERO, static_cast<int16_t>(tipo));
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    const int annoRun = pds::intero(parametri, par::PAR_ANNO);
    const int meseRun = pds::intero(parametri, par::PAR_MESE);
    const char* lavoratoreRecord = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    const char* lavoratoreTeleR = pds::posto(teleR, mt::MT_LAVORATORE);
    const int progressivoTeleR = pds::intero(teleR, mt::MT_PROGRESSIVO);

    if (tipo == 42 || tipo == 43) {
        esonero4243(parametri, recordAzienda, dipendente, datiSupplementari, busta, nuovoConguaglio,
                    recordLavoratore, teleR, anno, m, archivio, passante, tipo);
        return;
    }

    // The two parts.
    int secondo = 0;
    bool dueParti = false;
    Dec giaApplicato;
    if ((tipo == 11 || tipo == 13) &&
        pds::posto(datiSupplementari, da::DA_CONDIZIONATO_2020)[0] == 'S') {
        tipo = 7;
        dueParti = true;
    } else if (tipo == 11 || tipo == 13) {
        if (m <= 3) giaApplicato = applicatiMesiSuccessivi(parametri, lavoratoreRecord, m, 3);
        if (giaApplicato.zero() && m <= 2) {
            secondo = tipo;
            tipo = 7;
            dueParti = true;
        } else {
            secondo = -1;
            tipo = tipo == 11 ? 10 : 12;
        }
    } else if (tipo == 15) {
        giaApplicato = applicatiMesiSuccessivi(parametri, lavoratoreRecord, m, 4);
        if (giaApplicato.zero()) {
            secondo = 15;
            tipo = 7;
            dueParti = true;
        } else {
            secondo = -1;
            tipo = 14;
        }
    } else if (tipo == 23 &&
               !totalePrincipale(azienda, anno, m, lavoratoreTeleR, progressivoTeleR).zero()) {
        secondo = 23;
        tipo = 7;
        dueParti = true;
    }
    char secondoAnnuo[LD] = {};
    Dec{}.salva(secondoAnnuo, LD);
    if (secondo > 0)
        sbImportoAnnuoEsoneroBusta(secondo, recordAzienda, datiSupplementari, busta, secondoAnnuo);

    char annuo[LD] = {};
    if (tra(tipo, 29, 41))
        sbImportoAnnuoEsonero(tipo, recordAzienda, datiSupplementari, busta, annuo, 1);
    else
        sbImportoAnnuoEsoneroBusta(tipo, recordAzienda, datiSupplementari, busta, annuo);
    const Dec annuale_ = campo7(annuo);
    if (annuale_.zero()) return;

    // The payslips of the earlier month.
    EsoneroScansioneBuste scansione;
    scansione.parametri = parametri;
    scansione.dipendente = dipendente;
    scansione.datiSupplementari = datiSupplementari;
    scansione.recordLavoratore = recordLavoratore;
    scansione.recordAzienda = recordAzienda;
    scansione.archivioAspi = archivio != nullptr ? archivio : "bus_aspi";
    scansione.arretrato = true;
    std::memcpy(scansione.annuoProporzionato, annuo, LD);
    char aliquotaEnte[LD];
    Dec{}.salva(aliquotaEnte, LD);
    scansione.aliquotaEnte = aliquotaEnte;
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, m, pds::intero(busta, bu::BU_DIPENDENTE),
                                             "ABCIL", 0, m, ' ', 0, 0, fnVisitaBustaEsonero,
                                             &scansione);

    // The carry chain of the kinds that carry.
    const int oQuota = fnOffsetImportoEvento1(m);
    const int oCapienza = fnOffsetImportoEvento2(m);
    const int oApplicato = fnOffsetImportoEvento3(m);
    const int oEccedenza = fnOffsetImportoEvento4(m);
    const int oRiporto = fnOffsetImportoEvento5(m);
    const bool senzaRiporto =
        tra(tipo, 7, 16) || tra(tipo, 19, 23) || tra(tipo, 25, 28) || tra(tipo, 31, 41);
    Dec riporto = senzaRiporto ? decimale(teleR, oRiporto)
                               : riportoIniziale(parametri, lavoratoreRecord, teleR, tipo, m);

    // The contributions of the month.
    Dec contributi, quotaLavoratore, aliquota, teleS, x;
    char percentualeRicordata[LD] = {};
    char totaleNC[LD];
    Dec{}.salva(totaleNC, LD);
    bool conPercentuale = false;
    std::vector<char> rTeleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> rTeleP(LUNGHEZZA_RECORD, '\0');
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    const char genere = pds::posto(busta, bu::BU_GENERE)[0];
    const pds::Campo& posizione =
        genere == 'A' || genere == 'B' ? bu::BU_POSIZIONE_INPS : bu::BU_NUMERO_POSIZIONE;
    // The solidarity fund's rates of the payslip (the same for every record of the month).
    bool conFondo = false;
    Dec fondo1, fondo2;
    if (pds::posto(datiSupplementari, da::DA_SENZA_FONDO)[0] != 'S' && recordAzienda != nullptr) {
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(azienda, pds::intero(recordAzienda, dt::DT_FONDO_SOLIDARIETA),
                                    pds::intero(busta, posizione), fondo.data(), busta) == 1) {
            conFondo = true;
            fondo1 = fondo2 = Dec{};
            char f1[LD];
            char f2[LD];
            char forza[LD];
            Dec{}.salva(f1, LD);
            Dec{}.salva(f2, LD);
            Dec{}.salva(forza, LD);
            const char modo = pds::posto(fondo.data(), fs::FS_FORZA_AZIENDALE)[0];
            if (modo == 'S')
                fnElaboraPosizioniINPSAzienda(azienda, pds::intero(busta, posizione),
                                              pds::intero(busta, bu::BU_ANNO),
                                              pds::intero(busta, bu::BU_MESE), nullptr, forza);
            fnElaboraPosizioniINPSAziendaV(azienda, busta, fondo.data(), modo,
                                           modo == 'S' ? forza : nullptr, f1, f2);
            fondo1 = campo7(f1);
            fondo2 = campo7(f2);
            if (fondo1.zero() && fondo2.zero()) {
                fondo1 = pds::dec(fondo.data(), fs::FS_ALIQUOTA);
                fondo2 = pds::dec(fondo.data(), fs::FS_ALIQUOTA_DIP);
            }
        }
    }
    perRecordDelMese(
        azienda, anno, m, pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
        [&](const char* r, int) {
            const char codice128 = pds::posto(r, mt::MT_TEMPO_DETERMINATO)[0];
            const bool tipo55 = std::memcmp(pds::posto(r, mt::MT_TIPO_CONTRIBUZIONE), "55", 2) == 0;
            if (annuale(tipo)) {
                if (!pds::dec(r, mt::MTDPERCPT).zero()) {
                    std::memcpy(percentualeRicordata, pds::posto(r, mt::MTDPERCPT), LD);
                    conPercentuale = true;
                }
                if (fnBustaRapportoDopoAssunzione(parametri, dipendente, datiSupplementari, r) == 0)
                    return true;
            } else if (tipo == 31 || tipo == 32 || tipo == 40 || tipo == 41) {
                if (tipo55) return true;
            } else if (tipo == 33) {
                if (codice128 == 'I') return true;
            } else if (codice128 != 'I' &&
                       !(tipo == 4 || tipo == 20 || tipo == 21 || tipo == 26 || tipo == 29 ||
                         tipo == 30 || tipo == 34 || tipo == 35 || tipo == 38 || tipo == 39)) {
                return true;
            }
            if (fnAccessoRecordTeleR(azienda, r, rTeleR.data(), recordLavoratore[1],
                                     ACCESSO_LEGGI) != 0 ||
                fnAccessoRecordTeleP(azienda, r, rTeleP.data(), r[1], ACCESSO_LEGGI) != 0)
                return false;
            aliquota = pds::dec(rTeleR.data(), tr::TR_ALIQUOTA) +
                       pds::dec(rTeleR.data(), tr::TR_ALIQUOTA_ENTE_SPETTACOLO) -
                       campo7(aliquotaEnte);
            if (qualificaDelRecord(parametri, azienda, busta, nuovoConguaglio, r,
                                   qualifica.data())) {
                // The worker rate without the share of the solidarity fund.
                char campoW[LD];
                std::memcpy(campoW, pds::posto(qualifica.data(), tq::TQ_ALIQUOTA_LAVORATORE), LD);
                sbSottraiAliquotaFondo(recordAzienda, busta, campoW);
                const Dec w = campo7(campoW);
                quotaLavoratore += percento(pds::dec(rTeleR.data(), tr::TR_IMPONIBILE), w);
                aliquota -= w;
                if (conFondo)
                    aliquota -=
                        fnIsEsoneroAssunzioneOpzione1(datiSupplementari) == 1 ? fondo1 : fondo2;
                if (fnIsEsoneroAssunzioneOpzione2(datiSupplementari) == 1)
                    aliquota -= pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE);
            }
            contributi += pds::dec(rTeleR.data(), tr::TR_CONTRIBUTO);
            for (const pds::Campo* c : {&tp::TP_CONTRIBUTO, &tp::TP_CONTRIBUTO_2,
                                        &tp::TP_CONTRIBUTO_3, &tp::TP_CONTRIBUTO_4})
                contributi += pds::dec(rTeleP.data(), *c);
            char totale[LD] = {};
            Dec{}.salva(totale, LD);
            const int32_t offsetTeleS[] = {pds::tele_s::TS_IMPORTO_G.offset};
            fnTotaleVociArchivioSezione(
                "tele_s", 1, "G  ", offsetTeleS, azienda, 'C', anno, m,
                pds::posto(r, mt::MT_POSIZIONE), pds::posto(r, mt::MT_LAVORATORE),
                pds::intero(r, mt::MT_PROGRESSIVO),
                pds::intero(rTeleR.data(), tr::TR_PROGRESSIVO_2), totale, 0, 1);
            teleS += campo7(totale);
            // The M7XX adjustment items of the record.
            if (annuale(tipo))
                fnTotaleVociTeleRV_NC(azienda, pds::intero(r, mt::MT_ANNO),
                                      pds::intero(r, mt::MT_MESE), pds::posto(r, mt::MT_POSIZIONE),
                                      pds::posto(r, mt::MT_LAVORATORE),
                                      pds::intero(r, mt::MT_PROGRESSIVO),
                                      pds::intero(teleR, tr::TR_PROGRESSIVO_2), totaleNC);
            if (annuale(tipo) && tipo55)
                x += pds::dec(rTeleR.data(), tr::TR_CONTRIBUTO) -
                     pds::dec(rTeleR.data(), tr::TR_1672);
            return true;
        });
    if (annuale(tipo)) {
        x = x - campo7(scansione.totaleA) + campo7(scansione.totaleB);
        contributi += campo7(totaleNC) + x;
    }
    quotaLavoratore += campo7(scansione.quotaLavoratore);
    Dec tassato = arrotondatoValuta(campo7(scansione.importoTassato));
    if (!tassato.zero() && aliquota.segno() > 0)
        tassato = arrotondatoValuta(percento(tassato, aliquota));

    // The quota of the month.
    const int giorniMese = fnGiorniMese(m, anno);
    const int coperti = scansione.giorniCoperti;
    const bool partTime = fnIsBustaPartTime(dipendente, busta) == 1;
    auto limita27 = [&](Dec quota) {
        char c[LD];
        quota.salva(c, LD);
        if (fnLimitaEsoneroTipo27(tipo, c) != 0 && partTime)
            fnProporzioneArrotondata(c, pds::posto(dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                     pds::posto(busta, bu::BU_ORE));
        return campo7(c);
    };
    const int mesiTipo = fnMesiEsonero(tipo, datiSupplementari);
    const int mesiSecondo = secondo > 0 ? fnMesiEsonero(secondo, datiSupplementari) : 0;
    Dec quota, secondaQuota;
    if (annuale(tipo)) {
        quota = campo7(scansione.annuoProporzionato);
        char media[LD] = {};
        if (conPercentuale && fnPercentualePartTimeMediaEsonero(
                                  azienda, pds::posto(teleR, mt::MT_POSIZIONE), lavoratoreTeleR, m,
                                  anno, percentualeRicordata, media, datiSupplementari) != 0)
            quota = arrotondatoValuta(percento(annuale_, campo7(media)));
    } else if (campo7(scansione.riporto1).zero() && campo7(scansione.riporto2).zero()) {
        const core::DataCivile di = core::dataDaNumero(scansione.inizio);
        const core::DataCivile df = core::dataDaNumero(scansione.fine);
        const bool meseIntero =
            scansione.inizio > 0 && di.giorno == 1 && df.mese == m && df.giorno == giorniMese;
        if (meseIntero) {
            quota = troncato(limita27(diviso(annuale_, mesiTipo)));
            if (secondo > 0) secondaQuota = troncato(diviso(campo7(secondoAnnuo), mesiSecondo));
        } else {
            const bool mensile = tra(tipo, 7, 16) || tra(tipo, 19, 23) || tra(tipo, 25, 35) ||
                                 tipo == 37 || tipo == 40 || tipo == 41;
            if (mensile) {
                quota = diviso(limita27(diviso(annuale_, mesiTipo)), giorniMese);
                if (secondo > 0)
                    secondaQuota =
                        troncato(diviso(diviso(campo7(secondoAnnuo), mesiSecondo), giorniMese)) *
                        Dec::daIntero(coperti);
            } else {
                quota = diviso(annuale_, fnGiorniAnnoEsonero(tipo, datiSupplementari));
            }
            quota = troncato(quota) * Dec::daIntero(coperti);
        }
    } else {
        const bool mensile = tipo == 28 || tra(tipo, 31, 35) || tipo == 40 || tipo == 41;
        const Dec giornaliera =
            mensile ? diviso(diviso(annuale_, mesiTipo), giorniMese)
                    : diviso(annuale_, fnGiorniAnnoEsonero(tipo, datiSupplementari));
        quota = decimale(teleR, oQuota) + troncato(giornaliera) * Dec::daIntero(coperti) +
                campo7(scansione.riporto1);
        secondaQuota += campo7(scansione.riporto2);
    }

    // The contributions available and the applied amount.
    Dec capienza = contributi - arrotondatoValuta(quotaLavoratore) -
                   arrotondatoValuta(campo7(scansione.sgravio2)) -
                   arrotondatoValuta(campo7(scansione.sgravio1)) - teleS - tassato;
    if (capienza.segno() <= 0) {
        capienza = Dec{};
        quota = Dec{};
    }
    Dec capienzaIntera = capienza;
    const bool ridotta = pds::posto(datiSupplementari, da::DA_PERCENTUALE_RIDOTTA)[0] == 'S';
    if (tipo == 2) {
        capienza = arrotondatoValuta(percento(capienza, Dec::daIntero(40)));
    } else if (tipo == 4 && mesi(annoRun, meseRun) >= mesi(2017, 6) &&
               pds::posto(recordLavoratore, mt::MT_TEMPO_DETERMINATO)[0] != 'I' && ridotta) {
        capienza = arrotondatoValuta(percento(capienza, Dec::daIntero(50)));
    } else if ((tipo == 7 || tipo == 8) && (ridotta || dueParti)) {
        capienza = arrotondatoValuta(percento(capienza, Dec::daIntero(50)));
    }
    Dec applicato, eccedenza, recupero;
    if (annuale(tipo)) {
        Dec usato;
        const bool settembre29 = fnEsonero29_30Set2023(parametri, tipo) != 0;
        if (settembre29 || fnEsonero38_39Set2023(parametri, tipo) != 0) {
            const std::string codice(pds::posto(datiSupplementari, da::DA_CODICE_ESONERO), 4);
            for (int mm = 7; mm < meseRun; ++mm)
                perRecordDelMese(
                    azienda, 2023, mm, pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                    [&](const char* r, int) {
                        char a[LD] = {};
                        char b[LD] = {};
                        Dec{}.salva(a, LD);
                        Dec{}.salva(b, LD);
                        fnLeggiVociEsoneroTeleRV(azienda, 2023, mm, pds::posto(r, mt::MT_POSIZIONE),
                                                 pds::posto(r, mt::MT_LAVORATORE),
                                                 pds::intero(recordLavoratore, mt::MT_PROGRESSIVO),
                                                 -1, codice.c_str(), a, b, nullptr);
                        usato += campo7(a) + campo7(b);
                        return true;
                    });
        }
        char terzi[LD] = {};
        Dec{}.salva(terzi, LD);
        fnSommaGruppiEvento(teleR, settembre29 ? 12 : m - 1, nullptr, nullptr, terzi, nullptr,
                            nullptr);
        usato += campo7(terzi);
        if (quota > usato + capienza)
            applicato = capienza;
        else if ((quota - usato).segno() > 0)
            applicato = quota - usato;
    } else {
        Dec spazio = capienza;
        if (secondo == -1) {
            spazio = capienza - giaApplicato;
            if (spazio.segno() < 0) spazio = Dec{};
        }
        if (quota > spazio) {
            applicato = spazio;
            eccedenza = quota - spazio;
            riporto += eccedenza;
        } else {
            applicato = quota;
            if (spazio > quota && riporto.segno() > 0) {
                recupero = minimo(spazio - quota, riporto);
                riporto -= recupero;
            }
        }
    }
    if (tra(tipo, 7, 16) || tra(tipo, 19, 23) || tra(tipo, 25, 41)) {
        eccedenza = Dec{};
        riporto = Dec{};
        recupero = Dec{};
    }

    // The incentives already declared in the month.
    Dec t4;
    if (secondo != -1 && tipo != 36 && tipo != 37) {
        const bool famigliaPluriennale = tipo == 31 || tipo == 32 || tipo == 40 || tipo == 41;
        if (famigliaPluriennale || annuale(tipo)) {
            IncentiviMese i =
                incentiviFamiglia(parametri, dipendente, datiSupplementari, tipo, anno, m);
            if (!i.desu.zero()) {
                i.t3 += i.desu;
                i.t4 -= i.desu;
            }
            if (i.t2.segno() > 0)
                posta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio, 0,
                      "M472", i.t2);
            if (annuale(tipo) && x.segno() > 0)
                posta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio, 0,
                      "M431", x);
            if (!i.t3.zero())
                posta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio, 0,
                      "M543", i.t3);
            if (!i.t1.zero()) {
                const char* codice = tipo == 31 || tipo == 32   ? "GI36/GI48"
                                     : tipo == 40 || tipo == 41 ? "EG36/EG48"
                                     : tipo == 29 || tipo == 30 ? "INDO"
                                                                : "ED23";
                sbAvvisoEsoneroArretratoDisabili(azienda, dipendente, m, anno, codice);
            }
            t4 = i.t4;
        } else {
            t4 = totalePrincipale(azienda, anno, m, lavoratoreTeleR, -1);
        }
    }
    auto confronta = [&](Dec dichiarati) {
        if (dichiarati >= applicato) {
            applicato = eccedenza = riporto = Dec{};
        } else {
            applicato -= dichiarati;
        }
    };
    if (t4.segno() > 0) {
        confronta(t4);
    } else if (m == 1 && !tra(tipo, 29, 32) && !tra(tipo, 37, 41)) {
        const Dec febbraio = totalePrincipale(azienda, anno, 2, lavoratoreTeleR, progressivoTeleR);
        if (febbraio.segno() > 0) confronta(febbraio);
    }

    // The remaining yearly allowance.
    if (annuale(tipo)) {
        Dec inizio =
            tipo == 38 || tipo == 39 ? riportoMesePrecedente(parametri, lavoratoreRecord) : quota;
        char terzi[LD] = {};
        Dec{}.salva(terzi, LD);
        fnSommaGruppiEvento(teleR, m - 1, nullptr, nullptr, terzi, nullptr, nullptr);
        riporto = inizio - campo7(terzi) - applicato;
        if (riporto.segno() < 0) riporto = Dec{};
    }

    // The main part.
    const std::string codicePrincipale(pds::posto(datiSupplementari, da::DA_CODICE_ESONERO), 4);
    if (!applicato.zero()) {
        if (tra(tipo, 27, 41)) {
            char c[LD];
            applicato.salva(c, LD);
            sbPostaVoceInformativaEsonero(parametri, teleR, datiSupplementari, busta,
                                          nuovoConguaglio, tipo, m, anno, c);
            statoCalcolo().vociEsoneroTeleRV = true;
        } else {
            posta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio, tipo,
                  dueParti ? codicePrincipale.c_str() : nullptr, -applicato);
        }
    }
    // The second part.
    if (secondo > 0) {
        capienza = capienzaIntera;
        Dec resto = capienzaIntera - applicato - t4;
        Dec secondaApplicata = minimo(secondaQuota, resto);
        if (secondaApplicata.segno() < 0) secondaApplicata = Dec{};
        quota += secondaQuota;
        applicato += secondaApplicata;
        if (!secondaApplicata.zero())
            posta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio, secondo,
                  nullptr, -secondaApplicata);
    }
    salvaDecimale(teleR, oQuota, quota);
    salvaDecimale(teleR, oCapienza, capienza);
    salvaDecimale(teleR, oApplicato, applicato);
    salvaDecimale(teleR, oEccedenza, eccedenza);
    salvaDecimale(teleR, oRiporto, riporto);
    if (fnHaImportiEventi(teleR, 1 << (m - 1), 0) != 0) statoCalcolo().importiEventiEsonero = true;
    // The recovery of the carry.
    if (!recupero.zero()) {
        char c[LD];
        recupero.salva(c, LD);
        sbPostaRecuperoEsonero(parametri, recordLavoratore, datiSupplementari, busta,
                               nuovoConguaglio, tipo, c, 0);
    }
}

}  // namespace kal::filing
