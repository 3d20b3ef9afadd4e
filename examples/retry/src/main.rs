//! Flaky operations wrapped in `#[retry(...)]`: each scenario runs and prints what it
//! returned and how many requests it took; the macro's own log lines go to stderr.
#![deny(warnings)]

use std::io::{self, ErrorKind};
use std::time::Instant;

use retry_macro::retry;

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
    when = "is_transient",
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

/// Prints the title, runs the scenario (its log lines follow the title), then prints
/// the result with the number of requests and the time taken.
fn scenario<T: std::fmt::Debug>(title: &str, run: impl FnOnce() -> (T, Remote)) {
    println!("== {title}");
    let started = Instant::now();
    let (result, remote) = run();
    println!(
        "-> {result:?} after {} request(s) in {:.1?}",
        remote.requests,
        started.elapsed()
    );
}

fn main() {
    scenario("fetch: two timeouts, then an answer", || {
        let mut remote = Remote::new(2, ErrorKind::TimedOut);
        (fetch(&mut remote, "config"), remote)
    });
    scenario(
        "fetch: not found, which `is_transient` does not retry",
        || {
            let mut remote = Remote::new(1, ErrorKind::NotFound);
            (fetch(&mut remote, "config").map_err(|e| e.kind()), remote)
        },
    );
    scenario("upload: every attempt fails", || {
        let mut uploader = Uploader {
            remote: Remote::new(10, ErrorKind::ConnectionReset),
        };
        (
            uploader.upload(b"hello").map_err(|e| e.kind()),
            uploader.remote,
        )
    });
}
