//! Flaky operations wrapped in `#[retry(...)]`: each scenario runs and prints what it
//! returned and how many requests it took; the macro's own log lines go to stderr.
//! The last ones fail with an error enum whose retry policy `#[derive(Retryable)]`
//! reads from its `#[retryable(...)]` options and doc comments. The client's settings
//! start from the values their `#[default ...]` attributes give, through
//! `#[derive(Defaults)]`.
#![deny(warnings)]

use std::collections::VecDeque;
use std::fmt;
use std::io::{self, ErrorKind};
use std::time::{Duration, Instant};

use retry_support::{retry, Defaults, Retryable};

/// A remote end that fails its first `failures` requests with `kind`, then answers.
struct Remote {
    failures: u32,
    kind: ErrorKind,
    requests: u32,
}

impl Remote {
    fn new(failures: u32, kind: ErrorKind) -> Self {
        Remote {
            failures,
            kind,
            requests: 0,
        }
    }

    fn request(&mut self, what: &str) -> io::Result<String> {
        self.requests += 1;
        if self.requests <= self.failures {
            let message = format!("{} on request {}", self.kind, self.requests);
            return Err(io::Error::new(self.kind, message));
        }
        Ok(format!("{what} v{}", self.requests))
    }
}

/// Errors that may go away by themselves.
fn is_transient(error: &io::Error) -> bool {
    matches!(error.kind(), ErrorKind::TimedOut | ErrorKind::Interrupted)
}

#[retry(
    attempts = 5,
    backoff(exponential(base = "2ms", max = "10ms")),
    jitter = "equal",
    when = is_transient,
    log = "each-failure"
)]
fn fetch(remote: &mut Remote, what: &str) -> io::Result<String> {
    remote.request(what)
}

/// A client whose method retries: the body, run once per attempt, mutates `self`.
struct Uploader {
    remote: Remote,
}

impl Uploader {
    #[retry(attempts = 3, backoff(fixed(delay = "1ms")), log = "give-up")]
    fn upload(&mut self, bytes: &[u8]) -> Result<usize, io::Error> {
        self.remote.request("upload")?;
        Ok(bytes.len())
    }
}

/// Why a request to the catalogue service failed. Each variant's first doc line is
/// its `description()`, which the log lines of `#[retry(retryable)]` show.
#[derive(Debug, Retryable)]
#[retryable(after = "2ms", max_attempts = 4)]
enum CatalogueError {
    /// The service did not answer in time.
    #[retryable(transient)]
    Timeout,
    /// The service is overloaded and says when to come back.
    #[retryable(transient, max_attempts = 6)]
    Busy {
        #[retryable(retry_after)]
        wait: Duration,
    },
    /// No item has this name.
    NotFound(String),
}

impl fmt::Display for CatalogueError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            CatalogueError::Timeout => write!(f, "timed out"),
            CatalogueError::Busy { wait } => write!(f, "busy for {wait:?}"),
            CatalogueError::NotFound(name) => write!(f, "no item `{name}`"),
        }
    }
}

/// A catalogue service that fails with the scripted errors, in order, then answers.
struct Catalogue {
    script: VecDeque<CatalogueError>,
    requests: u32,
}

impl Catalogue {
    fn new(script: impl IntoIterator<Item = CatalogueError>) -> Self {
        Catalogue {
            script: script.into_iter().collect(),
            requests: 0,
        }
    }

    fn request(&mut self, name: &str) -> Result<String, CatalogueError> {
        self.requests += 1;
        match self.script.pop_front() {
            Some(error) => Err(error),
            None => Ok(format!("{name} v{}", self.requests)),
        }
    }
}

/// Retries as each error asks: transient ones only, after their own pause, as many
/// times as they allow.
#[retry(retryable, log = "each-failure")]
fn lookup(catalogue: &mut Catalogue, name: &str) -> Result<String, CatalogueError> {
    catalogue.request(name)
}

/// Only the trait's predicate: transient errors are retried, with this function's own
/// attempts and backoff.
#[retry(
    attempts = 3,
    backoff(fixed(delay = "1ms")),
    when = "Retryable::is_transient",
    log = "each-failure"
)]
fn lookup_simply(catalogue: &mut Catalogue, name: &str) -> Result<String, CatalogueError> {
    catalogue.request(name)
}

/// What a catalogue client starts with: `#[derive(Defaults)]` writes its `Default`
/// from each field's `#[default ...]`, and `Default::default()` for the others.
#[derive(Defaults)]
struct ClientSettings {
    #[default = "catalogue.local"]
    host: String,
    #[default = 8080]
    port: u16,
    #[default(Duration::from_millis(250))]
    timeout: Duration,
    #[default(2 * 3)]
    attempts: u32,
    #[default(u16::MAX)]
    max_items: u16,
    #[default(vec!["lamp".to_owned(), "desk".to_owned()])]
    warm_up: Vec<String>,
    cache: Cache,
    tags: Vec<String>,
}

/// How a client keeps answers; a new one starts at the `#[default]` variant.
#[derive(Defaults)]
enum Cache {
    #[allow(dead_code)]
    Off,
    #[default]
    InMemory {
        #[default = 64]
        entries: usize,
    },
    #[allow(dead_code)]
    OnDisk(String),
}

impl fmt::Display for Cache {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            Cache::Off => write!(f, "off"),
            Cache::InMemory { entries } => write!(f, "in memory, {entries} entries"),
            Cache::OnDisk(path) => write!(f, "on disk at {path}"),
        }
    }
}

fn busy(millis: u64) -> CatalogueError {
    CatalogueError::Busy {
        wait: Duration::from_millis(millis),
    }
}

/// Prints the title, runs the scenario (its log lines follow the title), then prints
/// the result with the number of requests and the time taken.
fn scenario<T: std::fmt::Debug>(title: &str, run: impl FnOnce() -> (T, u32)) {
    println!("== {title}");
    let started = Instant::now();
    let (result, requests) = run();
    println!(
        "-> {result:?} after {requests} request(s) in {:.1?}",
        started.elapsed()
    );
}

fn main() {
    scenario("fetch: two timeouts, then an answer", || {
        let mut remote = Remote::new(2, ErrorKind::TimedOut);
        (fetch(&mut remote, "config"), remote.requests)
    });
    scenario(
        "fetch: not found, which `is_transient` does not retry",
        || {
            let mut remote = Remote::new(1, ErrorKind::NotFound);
            (
                fetch(&mut remote, "config").map_err(|e| e.kind()),
                remote.requests,
            )
        },
    );
    scenario("upload: every attempt fails", || {
        let mut uploader = Uploader {
            remote: Remote::new(10, ErrorKind::ConnectionReset),
        };
        (
            uploader.upload(b"hello").map_err(|e| e.kind()),
            uploader.remote.requests,
        )
    });
    scenario(
        "lookup: a timeout, then a busy service that asks for 5ms",
        || {
            let mut catalogue = Catalogue::new([CatalogueError::Timeout, busy(5)]);
            (lookup(&mut catalogue, "lamp"), catalogue.requests)
        },
    );
    scenario("lookup: not found, which is not transient", || {
        let mut catalogue = Catalogue::new([CatalogueError::NotFound("lamp".into())]);
        (lookup(&mut catalogue, "lamp"), catalogue.requests)
    });
    scenario("lookup: timeouts until their 4 attempts run out", || {
        let mut catalogue = Catalogue::new((0..9).map(|_| CatalogueError::Timeout));
        (lookup(&mut catalogue, "lamp"), catalogue.requests)
    });
    scenario(
        "lookup_simply: `when = \"Retryable::is_transient\"` and its own 1ms pause",
        || {
            let mut catalogue = Catalogue::new([busy(5), CatalogueError::Timeout]);
            (lookup_simply(&mut catalogue, "lamp"), catalogue.requests)
        },
    );
    println!("== settings: what `#[derive(Defaults)]` gives a new client");
    let settings = ClientSettings::default();
    println!(
        "-> {}:{}, timeout {:?}, {} attempts, up to {} items, warm-up {:?}, cache {}, tags {:?}",
        settings.host,
        settings.port,
        settings.timeout,
        settings.attempts,
        settings.max_items,
        settings.warm_up,
        settings.cache,
        settings.tags
    );
}
