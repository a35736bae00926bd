#include "archive_objects/tabelle_iva/gruppi_iva.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/gruppi_iva.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_GRUPPI_IVA = 35;
// The first year a VAT group may start in.
constexpr int ANNO_MINIMO_INGRESSO = 2020;

constexpr std::string_view PROGID_CONTABILI[] = {
    "KalLedgerObjects1.cCntBusAZIE",   "KalLedgerObjects1.cCntBusCREDITI",
    "KalLedgerObjects1.cCntBusCNTIAT", "KalLedgerObjects1.cCntBusIVA",
    "KalLedgerObjects1.cCntBusCNTIFI", "KalLedgerObjects1.cCntBusCNTCPE",
    "KalLedgerObjects1.cCntBusCNTPRN"};

// Causals of the VAT credits and VAT data: interim credits, the annual credit, VAT payments,
// definitive settlements.
constexpr int32_t CAUSALE_CREDITO_INFRANNUALE = 20;
constexpr int32_t CAUSALE_CREDITO_INFRANNUALE_BIS = 21;
constexpr int32_t CAUSALE_CREDITO_ANNUALE = 1;
constexpr int32_t CAUSALE_VERSAMENTI = 5;
constexpr int32_t CAUSALE_LIQUIDAZIONE_DEFINITIVA = 7;
// The registers whose last print is looked at, in this order (register 3 is not).
constexpr int32_t REGISTRI_STAMPATI[] = {1, 2, 4, 5, 9, 7, 8, 6};
// The accounting period type of a company in liquidation.
constexpr int32_t PERIODO_LIQUIDAZIONE = 16;

}  // namespace

cUniBusUNIGRU::cUniBusUNIGRU()
    : IUniBusArchivio({"cUniBusUNIGRU", ID_GRUPPI_IVA, pds::uniarc01::gruppi_iva::LAYOUT}) {
    std::string passo = "IsModuloAbilitato()";
    try {
        moduloContabilita_ = Env()->IsModuloAbilitato(AREA_CONTABILITA, 2);
        if (!moduloContabilita_) return;
        for (int i = 0; i < NUMERO_OGGETTI; ++i) {
            passo = std::string(PROGID_CONTABILI[i]);
            auto o = creaOggettoContabileGruppoIva(PROGID_CONTABILI[i]);
            o->ImpostaError(Error());
            o->DisattivaProgress();
            contabili_[static_cast<std::size_t>(i)] = std::move(o);
        }
    } catch (...) {
        Error()->AddError(membro(".Initialize(" + passo + ")"));
    }
}

void cUniBusUNIGRU::chiudiAusiliari() {
    if (auto& azienda = contabili_[AZIE]) {
        azienda->ImpostaOttimizzaCicli(false);
        azienda->CloseArchivio();
    }
}

std::string cUniBusUNIGRU::GetMacro(int indice) const {
    static const char* const NOMI[] = {"UNIGRUTIPORECOR", "UNIGRUCODICEANA", "UNIGRUPROGRESSI",
                                       "UNIGRUDATAINGRE", "UNIGRUDATAUSCIT", "UNIGRUPARTIVAGR",
                                       "UNIGRUDENOMGRUP"};
    return indice >= 0 && indice < 7 ? NOMI[indice] : "";
}

std::vector<int> cUniBusUNIGRU::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1, 2};
        case 1:
            return {0, 1, 3};
        case 2:
            return {0, 5, 3, 1};
        default:
            return {};
    }
}

void cUniBusUNIGRU::SetKey0(const std::string& t, int32_t soggetto, int32_t progressivo, bool f) {
    SetKey(0, {testo(t), soggetto, progressivo}, f);
}
void cUniBusUNIGRU::SetKey1(const std::string& t, int32_t soggetto, int32_t data, bool f) {
    SetKey(1, {testo(t), soggetto, data}, f);
}
void cUniBusUNIGRU::SetKey2(const std::string& t, const std::string& gruppo, int32_t data,
                            int32_t soggetto, bool f) {
    SetKey(2, {testo(t), testo(gruppo), data, soggetto}, f);
}
int cUniBusUNIGRU::FilterKey0(const std::string& t, int32_t soggetto, int32_t progressivo) {
    return FilterKey(0, {testo(t), soggetto, progressivo});
}
int cUniBusUNIGRU::FilterKey1(const std::string& t, int32_t soggetto, int32_t data) {
    return FilterKey(1, {testo(t), soggetto, data});
}
int cUniBusUNIGRU::FilterKey2(const std::string& t, const std::string& gruppo, int32_t data,
                              int32_t soggetto) {
    return FilterKey(2, {testo(t), testo(gruppo), data, soggetto});
}

std::string cUniBusUNIGRU::GetItemKey(const std::string& tipoRecord, int32_t soggetto,
                                      int32_t progressivo) {
    try {
        if (!tipoRecord.empty())
            return "K|" + tipoRecord + "|" + std::to_string(soggetto) + "|" +
                   std::to_string(progressivo);
        return "K|" + FldTipoRecord() + "|" + std::to_string(FldCodiceAnagraficaUnica()) + "|" +
               std::to_string(FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusUNIGRU::testoRecordAvanzamento() {
    return "Codice " + std::to_string(FldCodiceAnagraficaUnica()) + " elemento " +
           std::to_string(FldProgressivo());
}

int cUniBusUNIGRU::IsValid(int operazione) {
    int esito = 0;
    try {
        LinkObject()->ImpostaOperation(operazione);
        Messages()->Clear();
        if (operazione != 0) return 0;
        const int32_t ingresso = FldDataIngresso();
        if (ingresso == 0) {
            AddMessage("UNIGRUDATAINGRE", "Non è stata indicata la data di ingresso.",
                       LIVELLO_BLOCCANTE);
        } else {
            const core::DataCivile d = core::dataDaNumero(ingresso);
            if (d.giorno != 1 || d.mese != 1)
                AddMessage("UNIGRUDATAINGRE",
                           "Il giorno e il mese della \"Data di ingresso\" non possono essere "
                           "diversi dal 1° gennaio.",
                           LIVELLO_BLOCCANTE);
            if (d.anno < ANNO_MINIMO_INGRESSO)
                AddMessage("UNIGRUDATAINGRE",
                           "Nella \"Data di ingresso\" non è possibile indicare anni inferiori "
                           "al 2020.",
                           LIVELLO_BLOCCANTE);
        }
        const int32_t uscita = FldDataUscita();
        if (uscita != 0) {
            if (uscita == ingresso)
                AddMessage("UNIGRUDATAUSCIT",
                           "La data di ingresso e quella di uscita non possono coincidere.",
                           LIVELLO_BLOCCANTE);
            else if (uscita < ingresso)
                AddMessage("UNIGRUDATAUSCIT",
                           "La data di uscita deve essere successiva alla data di ingresso.",
                           LIVELLO_BLOCCANTE);
        }
        if (FldPartitaIVAGruppo().empty())
            AddMessage("UNIGRUPARTIVAGR", "Non è stata indicata la partita IVA del gruppo IVA.",
                       LIVELLO_BLOCCANTE);
        if (ControlliAziendaContabilita(FldCodiceAnagraficaUnica()) == -1) {
            Error()->AddIsamError(membro(".IsValid()"), 0, "", "", "", ERR_ARCHIVIO);
            esito = -1;
        }
    } catch (...) {
        Error()->AddError(membro(".IsValid()"));
    }
    return esito;
}

int cUniBusUNIGRU::ControlliAziendaContabilita(int32_t azienda) {
    const std::string testoMembro = membro(".ControlliAziendaContabilita");
    int esito = 0;
    try {
        if (!moduloContabilita_) return 0;
        auto avviso = [&](const std::string& testoAvviso) {
            AddMessage("UNIGRUDATAINGRE", testoAvviso, LIVELLO_AVVISO);
        };
        if (OttimizzaCicli()) contabili_[AZIE]->ImpostaOttimizzaCicli(true);
        int a = contabili_[AZIE]->ReadAzienda(azienda);
        if (a == 0) {
            const int32_t anno = core::dataDaNumero(FldDataIngresso()).anno;
            auto& attivita = *contabili_[CNTIAT];
            // The company's activities of the year, visited in turn as the current record.
            std::vector<std::string> attivitaAnno;
            attivita.ImpostaCodiceAzienda(azienda);
            if (attivita.OpenArchivio(1, 1, 0) < 0) {
                a = -1;
            } else {
                attivita.SetKey0(attivita.TipoRecordAttivita(), anno, "", 0, false);
                attivita.SetKey0(attivita.TipoRecordAttivita(), anno, cUniEnv01::MAX_STRING(), 0,
                                 true);
                a = attivita.Load("cUniBusUNIGRU.LoadItems.CNTIAT", true);
                if (a == 0) attivitaAnno = attivita.BufferItems();
                attivita.CloseArchivio();
            }
            if (a != -1) {
                auto& crediti = *contabili_[CREDITI];
                crediti.ImpostaCodiceAzienda(azienda);
                if (crediti.OpenArchivio(1, 1, 0) < 0) {
                    a = -1;
                } else {
                    bool infrannuali = false, annuale = false;
                    for (const std::string& b : attivitaAnno) {
                        attivita.ImpostaBufferRecord(b);
                        a = crediti.ExistCreditiIva(anno, 0, attivita.FldAttivita(),
                                                    CAUSALE_CREDITO_INFRANNUALE);
                        if (a == 1)
                            a = crediti.ExistCreditiIva(anno, 0, attivita.FldAttivita(),
                                                        CAUSALE_CREDITO_INFRANNUALE_BIS);
                        if (a == 0) infrannuali = true;
                        if (a != 1) break;
                    }
                    if (a != -1) {
                        a = crediti.ExistCreditiIva(anno, 0, "", CAUSALE_CREDITO_ANNUALE);
                        annuale = a == 0;
                    }
                    if (infrannuali)
                        avviso(
                            "Nel periodo della data di ingresso, sono presenti crediti IVA "
                            "infrannuali. Le società partecipanti al gruppo non possono "
                            "presentare le istanze per il rimborso delle eccedenze creditorie.");
                    if (annuale)
                        avviso(
                            "Nel periodo della data di ingresso è già stato rilevato un credito "
                            "annuale IVA. Controllare la causale \"1 - Credito annuale\", nella "
                            "tabella dei crediti IVA.");
                    crediti.CloseArchivio();
                }
            }
            if (a != -1) {
                auto& iva = *contabili_[IVA];
                iva.ImpostaCodiceAzienda(azienda);
                if (iva.OpenArchivio(1, 1, 0) < 0) {
                    a = -1;
                } else {
                    bool versamenti = false, definitive = false;
                    for (const std::string& b : attivitaAnno) {
                        attivita.ImpostaBufferRecord(b);
                        a = iva.ExistDatiIva(anno, 0, attivita.FldAttivita(), CAUSALE_VERSAMENTI);
                        if (a == 0) versamenti = true;
                        if (a != 1) break;
                        if (!definitive) {
                            a = iva.ExistDatiIva(anno, 0, attivita.FldAttivita(),
                                                 CAUSALE_LIQUIDAZIONE_DEFINITIVA);
                            if (a == 0) definitive = true;
                            if (a == -1) break;
                        }
                    }
                    if (versamenti)
                        avviso(
                            "Nel periodo della data di ingresso, sono presenti nella tabella "
                            "\"Dati IVA\" causali relative a versamenti IVA. Le società "
                            "partecipanti al gruppo non possono effettuare versamenti IVA.");
                    if (definitive)
                        avviso(
                            "Nel periodo della data di ingresso sono già presenti liquidazioni "
                            "IVA effettuate in definitivo. ");
                    iva.CloseArchivio();
                }
            }
            if (a != -1) {
                auto& filiali = *contabili_[CNTIFI];
                filiali.ImpostaCodiceAzienda(azienda);
                if (filiali.OpenArchivio(1, 1, 0) < 0) {
                    a = -1;
                } else {
                    auto stampato = [](OggettoContabileGruppoIva& o) {
                        for (const int32_t registro : REGISTRI_STAMPATI)
                            if (o.FldDataUltimaStampaRegistro(registro) != 0) return true;
                        return false;
                    };
                    bool trovata = false;
                    for (const std::string& b : attivitaAnno) {
                        attivita.ImpostaBufferRecord(b);
                        if (attivita.FldGestioneSezionale()) {
                            trovata = stampato(attivita);
                        } else {
                            const std::string codice = attivita.FldAttivita();
                            filiali.SetKey0(filiali.TipoRecordFiliale(), anno, codice, 0, false);
                            filiali.SetKey0(filiali.TipoRecordFiliale(), anno, codice,
                                            cUniEnv01::MAX_INT, true);
                            a = filiali.Load("cUniBusUNIGRU.LoadItems.CNTIFI", true);
                            if (a == -1) break;
                            if (a == 0) {
                                for (const std::string& f : filiali.BufferItems()) {
                                    filiali.ImpostaBufferRecord(f);
                                    if ((trovata = stampato(filiali))) break;
                                }
                            }
                        }
                        if (trovata) break;
                    }
                    if (trovata)
                        avviso(
                            "Nel periodo della data di ingresso sono stati già stampati i "
                            "registri ufficiali.");
                    filiali.CloseArchivio();
                }
            }
            if (a != -1) {
                auto& periodi = *contabili_[CNTCPE];
                periodi.ImpostaCodiceAzienda(azienda);
                a = periodi.GetPeriodoData(FldDataIngresso());
                if (a == 0 && periodi.FldTipo() == PERIODO_LIQUIDAZIONE)
                    avviso(
                        "Nel campo \"Tipo periodo\" dei parametri di contabilità è presente il "
                        "valore \"Periodo di Liquidazione\".Le aziende in liquidazione sono "
                        "escluse dai Gruppi IVA.");
            }
            if (a != -1) {
                auto& primaNota = *contabili_[CNTPRN];
                primaNota.ImpostaCodiceAzienda(azienda);
                a = primaNota.ExistMovimentoIVA(anno);
                if (a == 0)
                    avviso(
                        "Nel periodo della data di ingresso sono stati già inseriti movimenti "
                        "in prima nota.");
            }
        }
        if (a == -1) {
            Error()->AddIsamError(testoMembro, 0, "", "", "", ERR_ARCHIVIO);
            esito = -1;
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

bool cUniBusUNIGRU::superaIngresso(int32_t data) {
    return data == 0 || FldDataIngresso() <= data;
}
bool cUniBusUNIGRU::superaUscita(int32_t data) {
    return FldDataUscita() == 0 || FldDataUscita() > data;
}

int cUniBusUNIGRU::IsGruppoIVA(const std::string& gruppo, int32_t data, int32_t soggetto, bool) {
    const std::string testoMembro = membro(".IsGruppoIVA()");
    int esito = 1;
    try {
        {
            UsoArchivio uso(*this, 2, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                auto& r = record();
                auto delGruppo = [&] {
                    return FldTipoRecord() == TipoRecord() && FldPartitaIVAGruppo() == gruppo;
                };
                // From after every member who entered on the day itself, back through the
                // group's earlier entries: a subject who entered on that very day is reached
                // whatever its place among the others of that day.
                SetKey2(TipoRecord(), gruppo, data, cUniEnv01::MAX_LONG);
                const int stato = r.Requery();
                int mossa = 0;
                bool conIngresso = true;
                if (stato < 0) {
                    segnalaArchivio(".IsGruppoIVA()", true, "<Requery>");
                    esito = -1;
                } else if (stato == 0) {
                    if (!delGruppo()) mossa = r.MovePrevious();
                } else {
                    mossa = r.MoveLast();
                    conIngresso = false;
                    if (mossa < 0) {
                        segnalaArchivio(".IsGruppoIVA()", true, "<MoveLast>");
                        esito = -1;
                    }
                }
                for (; esito == 1 && mossa == 0; mossa = r.MovePrevious()) {
                    if (!delGruppo()) break;
                    if ((!conIngresso || superaIngresso(data)) && superaUscita(data) &&
                        (soggetto == 0 || FldCodiceAnagraficaUnica() == soggetto)) {
                        esito = 0;
                        break;
                    }
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int cUniBusUNIGRU::AnagraficaInGruppoIVA(int32_t soggetto, int32_t data, bool) {
    const std::string testoMembro = membro(".AnagraficaInGruppoIVA()");
    int esito = 1;
    try {
        {
            UsoArchivio uso(*this, 1, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                auto& r = record();
                auto delSoggetto = [&] {
                    return FldTipoRecord() == TipoRecord() &&
                           FldCodiceAnagraficaUnica() == soggetto;
                };
                SetKey1(TipoRecord(), soggetto, data);
                const int stato = r.Requery();
                if (stato < 0) {
                    segnalaArchivio(".AnagraficaInGruppoIVA()", true, "<Requery>");
                    esito = -1;
                } else if (stato == 0) {
                    // The subject's membership with the latest entry not after the day.
                    if (!delSoggetto() || FldDataIngresso() > data) r.MovePrevious();
                    if (delSoggetto() && superaIngresso(data) && superaUscita(data)) esito = 0;
                } else {
                    const int mossa = r.MoveLast();
                    if (mossa < 0) {
                        segnalaArchivio(".AnagraficaInGruppoIVA()", true, "<MoveLast>");
                        esito = -1;
                    } else if (mossa == 0 && delSoggetto() && superaUscita(data)) {
                        esito = 0;
                    }
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

}  // namespace kal::archivi
