// Declarations in the style of real crates.

#[derive(Debug, Clone, PartialEq, Eq, Hash, Default)]
#[serde(rename_all = "camelCase", deny_unknown_fields)]
pub struct Config {
    /// The name of the thing.
    #[serde(default = "default_name")]
    pub name: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    pub port: Option<u16>,
    pub(crate) tags: Vec<String>,
    #[serde(with = "humantime_serde")]
    timeout: std::time::Duration,
}

#[derive(Debug)]
#[non_exhaustive]
pub enum Error {
    #[error("io error: {0}")]
    Io(#[from] std::io::Error),
    #[error("parse error at {line}:{column}")]
    Parse { line: usize, column: usize },
    #[error("unknown")]
    Unknown,
}

#[derive(Clone, Copy)]
#[repr(C)]
pub union Value {
    pub int: i64,
    pub float: f64,
    pub ptr: *const core::ffi::c_void,
}

pub struct Parser<'a, R: std::io::Read + 'a, const BUF: usize = 4096>
where
    R: Send,
{
    reader: &'a mut R,
    buffer: [u8; BUF],
    position: usize,
    callback: Option<Box<dyn FnMut(&[u8]) -> std::io::Result<()> + Send + 'a>>,
}

#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord)]
#[repr(u8)]
pub enum Level {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
}

pub struct Handle<T: ?Sized>(std::sync::Arc<std::sync::Mutex<T>>);

pub struct PhantomWrapper<T, U = ()>(core::marker::PhantomData<(T, U)>);

#[doc(hidden)]
pub struct __Private<'a>(&'a ());

pub struct Callbacks {
    pub on_event: Option<extern "C" fn(*mut core::ffi::c_void, u32) -> i32>,
    pub log: unsafe extern "C" fn(*const core::ffi::c_char, ...) -> core::ffi::c_int,
}

#[derive(Debug)]
pub struct Matrix<T, const R: usize, const C: usize>
where
    [T; R * C]: Sized,
{
    data: [[T; C]; R],
}

pub enum Either<L, R> {
    Left(L),
    Right(R),
}

pub struct Iter<'a, K: 'a, V: 'a> {
    inner: std::collections::hash_map::Iter<'a, K, V>,
    filter: Box<dyn Fn(&(&'a K, &'a V)) -> bool + 'a>,
}

pub struct Service<S, Req>
where
    S: tower::Service<Req, Response = http::Response<Body>, Error = Box<dyn std::error::Error + Send + Sync>>,
    S::Future: Send + 'static,
{
    inner: S,
    _marker: std::marker::PhantomData<fn(Req)>,
}
