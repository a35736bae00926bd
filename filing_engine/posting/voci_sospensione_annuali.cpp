#include "filing_engine/posting/voci_sospensione_annuali.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/busta_collegata.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;

namespace bu = pds::buste;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr const char* PERCORSO_POSAGR = "/usr/pag/base/posagr";

// Company payroll record.
constexpr int AZ_CODICE = 1;
constexpr int AZ_CHIAVE_TABCO = 280;  // 2 bytes, then the character at 282
constexpr int AZ_SGRAVI_TABCO = 456;
constexpr int AZ_CLASSE = 457;
constexpr int AZ_CONTRIBUTO_ANNUALE = 461;
constexpr int AZ_IMPONIBILE_ANNUALE = 898;
// Employee record.
constexpr int DIP_NUMERO = 2;
constexpr int DIP_DATA_ANNUALE = 56;
constexpr int DIP_POSIZIONE_AGRICOLA = 203;
constexpr int DIP_CLASSE = 642;
constexpr int DIP_SGRAVI_TABCO = 712;
constexpr int DIP_DATA_CESSAZIONE_ANNUALE = 843;
constexpr int DIP_CONTRIBUTO_ANNUALE = 1885;
constexpr int DIP_QUALIFICA = 201;
constexpr int DIP_POSIZIONE_INPS = 1399;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
// Qualification record.
constexpr int QU_TIPO = 70;
constexpr int QU_PERCENTUALE_RIDOTTA = 121;
// Relief table: codes at 1495 + 4e; rates.
constexpr int TC_CODICE = 1495;
constexpr int TC_ALIQUOTA_CLASSE_1 = 1547;
constexpr int TC_ALIQUOTA_ALTRA = 1554;
constexpr int TC_ALIQUOTA_D_CLASSE_1 = 1575;
constexpr int TC_ALIQUOTA_D_ALTRA = 1582;
constexpr int CODICE_TABELLA_SGRAVI = 49;
// General table.
constexpr int TE_MESE_ANNUALE = 269;
constexpr int TE_CODICE_ANNUALE = 401;
constexpr int TE_IMPONIBILE_ANNUALE = 449;
constexpr int TE_ALIQUOTA_ANNUALE = 484;
constexpr int CODICE_TABELLA_GENERALE = 49;
// Agricultural payslip.
constexpr int BA_TIPO = 39;
constexpr int BA_DIVISORE = 444;
constexpr int BA_IMPORTO_A = 448;
constexpr int BA_IMPORTO_B = 743;
constexpr int BA_MOLTIPLICATORE = 858;
constexpr int BA_CODICE_FINALE = 1069;
constexpr int BA_NIENTE = 1123;
// Kinds 'A' and 'B': the rate taken off the agricultural relief.
constexpr int BU_ALIQUOTA_SECONDA = 712;

Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

Dec imponibileBusta(const char* busta) {
    char campo[LUNGHEZZA_DECIMALE];
    sbImponibileBusta(busta, campo);
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

bool leggiTabco(const char* azienda, char* tabco) {
    std::memcpy(tabco + 1, azienda + AZ_CHIAVE_TABCO, 3);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_SGRAVI, "/usr/pag/base/tabco",
                                               tabco, 1) == 1;
}

bool ridottaTre(const char* qualifica) {
    return qualifica[QU_TIPO + 1] == '3' || qualifica[QU_TIPO + 1] == '5';
}
bool ridottaPiena(const char* qualifica) {
    return ridottaTre(qualifica) &&
           decimale(qualifica, QU_PERCENTUALE_RIDOTTA) == Dec::daIntero(100);
}

void posta(const char* parametri, const char* mtele, const char* qualifica, const char* codice,
           const Dec* base, Dec importo, bool contaLavoratore = false) {
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    if (base != nullptr) base->salva(voce.Imponibile, LUNGHEZZA_DECIMALE);
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
    if (contaLavoratore) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
}

Dec aliquotaAgricola(const char* azienda, const char* dipendente) {
    const int posizione = intero(dipendente, DIP_POSIZIONE_AGRICOLA);
    if (posizione == 0) return Dec();
    char aliquota[LUNGHEZZA_DECIMALE];
    if (fnLeggiPosizioneAgricolaPag(intero(azienda, AZ_CODICE), posizione, aliquota) != 0)
        return Dec();
    return Dec::carica(aliquota, LUNGHEZZA_DECIMALE);
}

}  // namespace

int fnLeggiPosizioneAgricolaPag(int azienda, int posizione, char* aliquota) {
    char riga[200];
    isam::ArchivioAperto posagr(PERCORSO_POSAGR, 'r', 'm');
    if (!posagr) {
        std::snprintf(riga, sizeof riga, "Errore <%d> in apertura archivio: %s", posagr.errore(),
                      PERCORSO_POSAGR);
        base::errdisp(99, riga);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(posagr.lunghezzaRecord()), 0);
    if (r.size() < static_cast<std::size_t>(pds::posagr::tracciato.lunghezza)) return 1;
    r[pds::posagr::PA_TIPO.offset] = 'A';
    core::salvaInt16(r.data() + pds::posagr::PA_DITTA.offset, static_cast<int16_t>(azienda));
    core::salvaInt16(r.data() + pds::posagr::PA_POSIZIONE.offset, static_cast<int16_t>(posizione));
    const int rc = posagr.leggiEsatto(r);
    if (rc == 0) {
        std::memcpy(aliquota, r.data() + pds::posagr::PA_ALIQUOTA.offset, LUNGHEZZA_DECIMALE);
        return 0;
    }
    if (rc == isam::ENOREC)
        std::snprintf(riga, sizeof riga, "Azienda: %d - Pos.Agricola <%d> non presente in archivio",
                      azienda, posizione);
    else
        std::snprintf(riga, sizeof riga, "Errore <%d> in lettura archivio: %s", rc,
                      PERCORSO_POSAGR);
    base::errdisp(99, riga);
    return 1;
}

void sbPostaSgraviTabco(const char* parametri, const char* mtele, const char* azienda,
                        const char* dipendente, const char* rapporto, const char* busta,
                        const char* qualifica, const char* aliquotaApplicata) {
    if (azienda[AZ_SGRAVI_TABCO] != 'S' || dipendente[DIP_SGRAVI_TABCO] != 'S') return;
    std::vector<char> tabco(LUNGHEZZA_RECORD, 0);
    if (!leggiTabco(azienda, tabco.data())) return;
    const char classeAzienda = azienda[AZ_CLASSE];
    if (classeAzienda == '2' && !aliquotaAgricola(azienda, dipendente).zero()) {
        sbPostaSgravioAgricolo(parametri, mtele, azienda, dipendente, rapporto, busta, qualifica,
                               aliquotaApplicata, tabco.data());
        return;
    }
    const char classeDipendente = dipendente[DIP_CLASSE];
    const char classe = classeDipendente == classeAzienda || classeDipendente == ' '
                            ? classeAzienda
                            : classeDipendente;
    const bool classe1 = classe == '1';
    if (qualifica[QU_TIPO + 1] == '4' || qualifica[QU_TIPO] == 'A' || ridottaPiena(qualifica))
        return;
    const Dec base = imponibileBusta(busta);
    const Dec aliquotaD =
        decimale(tabco.data(), classe1 ? TC_ALIQUOTA_D_CLASSE_1 : TC_ALIQUOTA_D_ALTRA);
    Dec importo;
    int e;
    if (qualifica[QU_TIPO] == 'D' && !aliquotaD.zero()) {
        importo = percentuale(base, aliquotaD);
        e = classe1 ? 2 : 5;
    } else {
        Dec aliquota = decimale(tabco.data(), classe1 ? TC_ALIQUOTA_CLASSE_1 : TC_ALIQUOTA_ALTRA);
        if (ridottaTre(qualifica))
            aliquota =
                aliquota - percentuale(aliquota, decimale(qualifica, QU_PERCENTUALE_RIDOTTA));
        importo = percentuale(base, aliquota);
        e = classe1 ? 1 : 4;
    }
    posta(parametri, mtele, qualifica, tabco.data() + TC_CODICE + 4 * e, nullptr, importo);
}

void sbPostaSgravioAgricolo(const char* parametri, const char* mtele, const char* azienda,
                            const char* dipendente, const char* /*rapporto*/, const char* busta,
                            const char* qualifica, const char* aliquotaApplicata,
                            const char* tabco) {
    const Dec agricola = aliquotaAgricola(azienda, dipendente);
    if (agricola.zero()) return;
    char primo[LUNGHEZZA_DECIMALE];
    sbImportiRiferimentoTFR(parametri, azienda, dipendente, busta, qualifica, primo, nullptr);
    Dec aliquota =
        Dec::carica(primo, LUNGHEZZA_DECIMALE) - Dec::carica(aliquotaApplicata, LUNGHEZZA_DECIMALE);
    const char genere = busta[bu::BU_GENERE.offset];
    if (genere == 'A' || genere == 'B') aliquota = aliquota - decimale(busta, BU_ALIQUOTA_SECONDA);
    if (ridottaPiena(qualifica)) return;
    if (ridottaTre(qualifica))
        aliquota = aliquota - percentuale(aliquota, decimale(qualifica, QU_PERCENTUALE_RIDOTTA));
    const Dec importo = percentuale(percentuale(imponibileBusta(busta), aliquota), agricola);
    posta(parametri, mtele, qualifica, tabco + TC_CODICE + 4 * 5, nullptr, importo);
}

void sbPostaVociAgricole(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica, int* flag) {
    const char genere = busta[bu::BU_GENERE.offset];
    if (genere != 'M' && genere != 'N') return;
    const char tipo = busta[BA_TIPO];
    if (tipo == '3' || busta[BA_NIENTE] == 'S') return;
    Dec a = decimale(busta, BA_IMPORTO_A);
    Dec b = decimale(busta, BA_IMPORTO_B);
    if (tipo != '2') {
        if (*flag == 0 && tipo == '1') {
            std::vector<char> collegata(LUNGHEZZA_RECORD, 0);
            std::vector<char> voci(LUNGHEZZA_RECORD, 0);
            if (fnLeggiBustaCollegata(busta, collegata.data()) == 0 &&
                labor::files::fnLAVLeggiRecordCausaleW32(collegata.data(), voci.data(),
                                                         labor::files::MODO_LEGGI, 0) == 0) {
                char strind[LUNGHEZZA_DECIMALE];
                if (labor::files::fnLAVLeggiImportoCausaleW32(voci.data(), strind, "STRIND", 0) ==
                    0)
                    a += Dec::carica(strind, LUNGHEZZA_DECIMALE);
                if (a.segno() < 0) a = Dec();
                *flag = 1;
            }
        }
        posta(parametri, mtele, qualifica, "52  ", nullptr, a);
        return;
    }
    const int moltiplicatore = intero(busta, BA_MOLTIPLICATORE);
    if (moltiplicatore != 0) {
        // A payslip without a divisor gives no share rather than a division by zero.
        char campo[LUNGHEZZA_DECIMALE];
        (Dec::dividi(a, Dec::daIntero(intero(busta, BA_DIVISORE))) * Dec::daIntero(moltiplicatore))
            .salva(campo, LUNGHEZZA_DECIMALE);
        labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
        Dec s = Dec::carica(campo, LUNGHEZZA_DECIMALE);
        posta(parametri, mtele, qualifica, "L063", nullptr, s);
        Dec resto = a - b;
        if (s > resto) {
            s = s - resto;
            resto = Dec();
            if (!b.zero()) b = b - s;
        } else {
            resto = resto - s;
        }
        if (!resto.zero()) posta(parametri, mtele, qualifica, "53  ", nullptr, resto);
    } else {
        posta(parametri, mtele, qualifica, "53  ", nullptr, a - b);
    }
    const char finale = busta[BA_CODICE_FINALE];
    if (finale == '1')
        posta(parametri, mtele, qualifica, "M053", nullptr, b);
    else if (finale == '2')
        posta(parametri, mtele, qualifica, "L060", nullptr, b);
}

int fnImportoAnnualeTabe(const char* parametri, const char* azienda, const char* tabe,
                         int conteggio, char* imponibile, char* contributo) {
    Dec().salva(imponibile, LUNGHEZZA_DECIMALE);
    Dec().salva(contributo, LUNGHEZZA_DECIMALE);
    if (intero(tabe, TE_MESE_ANNUALE) != meseParametri(parametri)) return 0;
    Dec annuale = decimale(azienda, AZ_IMPONIBILE_ANNUALE);
    if (annuale.zero()) annuale = decimale(tabe, TE_IMPONIBILE_ANNUALE);
    const Dec base = annuale * Dec::daIntero(conteggio);
    base.salva(imponibile, LUNGHEZZA_DECIMALE);
    if (!base.zero())
        percentuale(base, decimale(tabe, TE_ALIQUOTA_ANNUALE))
            .salva(contributo, LUNGHEZZA_DECIMALE);
    return 1;
}

void sbPostaContributoAnnuale(const char* parametri, const char* mtele, const char* azienda,
                              const char* dipendente, const char* qualifica, const char* busta) {
    if (azienda[AZ_CONTRIBUTO_ANNUALE] != 'N') return;
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_GENERALE, "/usr/pag/base/tabe",
                                            tabe.data(), 1) != 1)
        return;
    const int anno = annoParametri(parametri);
    std::vector<char> precedente(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(precedente.data(), anno - 1,
                                                          intero(dipendente, DIP_NUMERO),
                                                          labor::files::MODO_LEGGI, 0) != 0)
        return;
    if (core::dataDaNumero(core::caricaInt32(precedente.data() + DIP_DATA_ANNUALE)).anno >= anno)
        return;
    const int32_t cessazione = core::caricaInt32(precedente.data() + DIP_DATA_CESSAZIONE_ANNUALE);
    if (cessazione != 0 && core::dataDaNumero(cessazione).anno != anno) return;
    if (precedente[DIP_CONTRIBUTO_ANNUALE] != 'S') return;
    char imponibile[LUNGHEZZA_DECIMALE], contributo[LUNGHEZZA_DECIMALE];
    if (fnImportoAnnualeTabe(parametri, azienda, tabe.data(), 1, imponibile, contributo) == 0)
        return;
    const Dec base = Dec::carica(imponibile, LUNGHEZZA_DECIMALE);
    posta(parametri, mtele, qualifica, tabe.data() + TE_CODICE_ANNUALE, &base,
          Dec::carica(contributo, LUNGHEZZA_DECIMALE), true);

    // A suspended worker's contribution also goes under the code of the INPS position: the
    // payslip's period and position, or without a payslip the run's period and the position of
    // the employee's qualification.
    int annoSospensione = anno, meseSospensione = meseParametri(parametri);
    int posizione = 0;
    if (busta != nullptr) {
        annoSospensione = intero(busta, bu::BU_ANNO.offset);
        meseSospensione = intero(busta, bu::BU_MESE.offset);
        posizione = intero(busta, bu::BU_POSIZIONE_INPS.offset);
    } else {
        std::vector<char> qualificaDipendente(LUNGHEZZA_RECORD, 0);
        if (labor::svc4::LeggiArchivioLire_Euro(intero(dipendente, DIP_QUALIFICA), 1,
                                                CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                                qualificaDipendente.data(), 1) != 1)
            return;
        posizione = intero(dipendente, DIP_POSIZIONE_INPS);
    }
    if (fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, annoSospensione, meseSospensione,
                                         intero(dipendente, DIP_NUMERO),
                                         aziendaParametri(parametri),
                                         mtele + pds::mtele::MT_POSIZIONE.offset) == 1)
        fnPostaVoceCodicePosizione(parametri, mtele, qualifica, contributo, posizione, '+');
}

}  // namespace kal::filing
